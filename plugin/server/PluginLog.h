#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "sdk/TelemetrySdk.h"

namespace dashwatch::plugin {

// Lines for the game's log from any thread. Only the game's thread may call the game's log,
// and only while the game calls the plugin: it takes the waiting lines when it gets there.
// The game's thread never waits for the lock (TakeIfFree), so a busy server never stalls a
// frame. At most kMaxWaitingLines wait; later ones are dropped until the game takes them.
class PluginLog {
 public:
  struct Line {
    sdk::LogType type;
    std::string text;

    bool operator==(const Line&) const = default;
  };
  static constexpr std::size_t kMaxWaitingLines = 100;

  // Never throws; a line that cannot be kept (no memory) is dropped.
  void Post(sdk::LogType type, std::string text) noexcept;
  // The waiting lines, oldest first, or none if another thread holds the lock right now.
  std::vector<Line> TakeIfFree() noexcept;

 private:
  std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace dashwatch::plugin
