#pragma once

namespace dashwatch::cues {

// Receives cue requests (kind 1 or 2) in the order the step makes them.
class CueSink {
 public:
  virtual ~CueSink() = default;
  virtual void PlayCue(int kind) = 0;
};

}  // namespace dashwatch::cues
