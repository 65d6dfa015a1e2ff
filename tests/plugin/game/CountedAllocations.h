#pragma once

#include <cstddef>

namespace dashwatch::plugin::test {

// Counts the allocations (operator new) made on the calling thread while it lives: the test
// program replaces the global operator new to count them.
class CountedAllocations {
 public:
  CountedAllocations();
  ~CountedAllocations();
  CountedAllocations(const CountedAllocations&) = delete;
  CountedAllocations& operator=(const CountedAllocations&) = delete;

  std::size_t Count() const;
};

}  // namespace dashwatch::plugin::test
