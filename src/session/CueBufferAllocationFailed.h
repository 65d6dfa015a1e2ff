#pragma once

#include <stdexcept>

namespace dashwatch::session {

// Start-up could not allocate the cue buffer: the program shows the memory message and ends
// with exit code 1.
class CueBufferAllocationFailed : public std::runtime_error {
 public:
  CueBufferAllocationFailed() : std::runtime_error("cue buffer allocation failed") {}
};

}  // namespace dashwatch::session
