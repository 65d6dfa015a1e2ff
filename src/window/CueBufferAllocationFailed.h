#pragma once

#include <stdexcept>

namespace dashwatch::window {

// Start-up could not allocate the cue buffer; the memory message has been shown and the
// program ends with exit code 1.
class CueBufferAllocationFailed : public std::runtime_error {
 public:
  CueBufferAllocationFailed() : std::runtime_error("cue buffer allocation failed") {}
};

}  // namespace dashwatch::window
