#pragma once
// TEMPORARY stand-in (see plugin/standin/README.md): the server's log interface.

#include <mutex>
#include <string>
#include <vector>

#include "sdk/TelemetrySdk.h"

namespace dashwatch::plugin {

class PluginLog {
 public:
  struct Line {
    sdk::LogType type;
    std::string text;

    bool operator==(const Line&) const = default;
  };
  void Post(sdk::LogType type, std::string text) noexcept;
  std::vector<Line> TakeIfFree() noexcept;

 private:
  std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace dashwatch::plugin
