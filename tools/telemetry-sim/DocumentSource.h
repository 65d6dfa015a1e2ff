#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "ReplaySource.h"

namespace dashwatch::sim {

// Where the simulator's documents come from: the recorded documents of a replay file in
// turn, or else the built-in scripted drive at the time since Start().
class DocumentSource {
 public:
  // Without a replay (null) the scripted drive is served.
  explicit DocumentSource(std::unique_ptr<ReplaySource> replay);

  // The drive starts now.
  void Start();
  // The next document; safe to call from several request threads at once.
  std::string Next();

 private:
  std::unique_ptr<ReplaySource> replay_;
  std::chrono::steady_clock::time_point driveStart_;
};

}  // namespace dashwatch::sim
