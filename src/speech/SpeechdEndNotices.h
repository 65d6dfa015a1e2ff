#pragma once

#include <cstddef>

#include "Speaker.h"

namespace dashwatch::speech {

// libspeechd's event callbacks carry nothing of ours but the message's and the client's
// numbers: this process-wide table passes each end on to whoever waits for that message.
class SpeechdEndNotices {
 public:
  // Calls the notice once the message has ended (at once when its end came first).
  static void Expect(std::size_t client, std::size_t message, Speaker::EndNotice notice);
  // The connection is gone: nothing of it is waited for any more.
  static void Forget(std::size_t client);
  // From libspeechd's thread: the message ended, whole or cut off.
  static void Told(std::size_t client, std::size_t message, bool whole);
};

}  // namespace dashwatch::speech
