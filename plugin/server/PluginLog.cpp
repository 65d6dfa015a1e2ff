#include "server/PluginLog.h"

#include <utility>

namespace dashwatch::plugin {

void PluginLog::Post(sdk::LogType type, std::string text) noexcept {
  try {
    const std::lock_guard lock(mutex_);
    if (lines_.size() < kMaxWaitingLines) lines_.push_back({type, std::move(text)});
  } catch (...) {
    // No memory or no lock: the line is lost, the caller goes on.
  }
}

std::vector<PluginLog::Line> PluginLog::TakeIfFree() noexcept {
  std::unique_lock lock(mutex_, std::try_to_lock);
  if (!lock.owns_lock()) return {};
  return std::exchange(lines_, {});
}

}  // namespace dashwatch::plugin
