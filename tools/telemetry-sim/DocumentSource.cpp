/*
 * Serves the replay's next document if there is one, else computes the scripted one from the
 * steady clock, which changes of the system time don't move.
 */
#include "DocumentSource.h"

#include <utility>

#include "ScriptedDrive.h"

namespace dashwatch::sim {

DocumentSource::DocumentSource(std::unique_ptr<ReplaySource> replay, GameMode mode)
    : replay_(std::move(replay)), mode_(mode), driveStart_(std::chrono::steady_clock::now()) {}

void DocumentSource::Start() {
  // Written without a lock, so it must not overlap Next().
  driveStart_ = std::chrono::steady_clock::now();
}

std::string DocumentSource::Next() {
  if (replay_) {
    return replay_->Next();
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - driveStart_;
  return ScriptedDocument(elapsed.count(), mode_);
}

}  // namespace dashwatch::sim
