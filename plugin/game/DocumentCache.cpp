#include "game/DocumentCache.h"

#include <cstring>
#include <utility>

#include "document/TelemetryDocument.h"
#include "game/ValuesOfFrame.h"

namespace dashwatch::plugin {

DocumentCache::DocumentCache(FramePublisher& frames, std::string pluginVersion)
    : frames_(frames), pluginVersion_(std::move(pluginVersion)) {}

std::string DocumentCache::Document() {
  const std::lock_guard lock(mutex_);
  const FramePublisher::Slot& latest = frames_.Latest();
  if (hasText_ && latest.number == frameNumber_) return text_;
  frameNumber_ = latest.number;
  // A new frame with the same bytes (the game paused, or nothing moved) keeps the text.
  if (hasText_ && std::memcmp(&latest.value, &frame_, sizeof frame_) == 0) return text_;
  std::memcpy(static_cast<void*>(&frame_), &latest.value, sizeof frame_);
  text_ = document::WriteTelemetryDocument(ValuesOfFrame(frame_, pluginVersion_));
  hasText_ = true;
  ++textsWritten_;
  return text_;
}

std::uint64_t DocumentCache::TextsWritten() {
  const std::lock_guard lock(mutex_);
  return textsWritten_;
}

}  // namespace dashwatch::plugin
