#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "GameMode.h"
#include "ReplaySource.h"

namespace dashwatch::sim {

// Where the simulator's documents come from: the recorded documents of a replay file in
// turn, or else the built-in scripted drive at the time since Start(), in the game mode.
class DocumentSource {
 public:
  // Without a replay (null) the scripted drive is served.
  explicit DocumentSource(std::unique_ptr<ReplaySource> replay, GameMode mode = GameMode::Driving);

  // The drive starts now.
  void Start();
  // The next document; safe to call from several request threads at once.
  std::string Next();

 private:
  std::unique_ptr<ReplaySource> replay_;
  GameMode mode_;
  std::chrono::steady_clock::time_point driveStart_;
};

}  // namespace dashwatch::sim
