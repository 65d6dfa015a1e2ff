#pragma once

#include <string>
#include <vector>

#include "sdk/TelemetrySdk.h"

namespace dashwatch::plugin {

// Lines for the game's log from any thread. Only the game's thread may call the game's log,
// and only while the game calls the plugin: it takes the waiting lines when it gets there.
// The game's thread never waits for the lock (TakeIfFree), so a busy server never stalls a
// frame.
class PluginLog {
 public:
  struct Line {
    sdk::LogType type;
    std::string text;
  };
  void Post(sdk::LogType type, std::string text);
  // The waiting lines, oldest first, or none if another thread holds the lock right now.
  std::vector<Line> TakeIfFree();
  // ...
};

}  // namespace dashwatch::plugin
