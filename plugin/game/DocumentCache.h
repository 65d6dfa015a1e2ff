#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "game/FrameValues.h"
#include "game/GameTelemetry.h"

namespace dashwatch::plugin {

// The document the server hands out, made on the server's side from the latest published
// frame. The text is written again only when the frame changed, so many clients asking
// between two frames (or while the game is paused) cost a copy each, not a document each.
class DocumentCache {
 public:
  DocumentCache(FramePublisher& frames, std::string pluginVersion);
  DocumentCache(const DocumentCache&) = delete;
  DocumentCache& operator=(const DocumentCache&) = delete;

  // Any thread but the game's; calls are taken one at a time.
  std::string Document();
  // How many times the text was written (for tests of the reuse).
  std::uint64_t TextsWritten();

 private:
  std::mutex mutex_;  // between server-side callers only; the game's thread never takes it
  FramePublisher& frames_;
  const std::string pluginVersion_;
  bool hasText_ = false;
  std::uint64_t frameNumber_ = 0;
  FrameValues frame_{};  // the frame that text_ was written from
  std::string text_;
  std::uint64_t textsWritten_ = 0;
};

}  // namespace dashwatch::plugin
