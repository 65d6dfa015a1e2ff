#pragma once

#include <functional>
#include <string>

#include "Voice.h"

namespace dashwatch::speech {

// The speech service behind an AnnouncementWorker, used only on the worker's own thread.
class Speaker {
 public:
  // Called on any thread: whole is false when the service stopped the text before its end.
  using EndNotice = std::function<void(bool whole)>;

  virtual ~Speaker() = default;

  // Hands the text over; gives why it failed, or an empty text. A speaker that tells ends
  // calls `ended` once the service has finished the text; for any other, the text counts as
  // said once this returns.
  virtual std::string Start(const Announcement& announcement, EndNotice ended) = 0;
  virtual bool TellsEnd() const { return false; }
  // Stops the text being said (a stale limit, advice a limit interrupts).
  virtual void CutOff() {}
};

}  // namespace dashwatch::speech
