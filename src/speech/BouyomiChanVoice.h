#pragma once

#include <cstdint>

#include "AnnouncementWorker.h"
#include "Voice.h"

namespace dashwatch::speech {

// Hands each announcement to Bouyomi-chan on this PC: one TCP connection to 127.0.0.1 at the
// given port per message, closed after sending. Only the loopback address is ever used, so
// the text never leaves the PC. The language is Bouyomi-chan's business.
class BouyomiChanVoice : public AnnouncementWorker {
 public:
  BouyomiChanVoice(std::uint16_t port, DeliveryReport report);
};

// Sends one message to 127.0.0.1:port; returns why it failed, or an empty text.
std::string SendToBouyomiChan(std::uint16_t port, const std::string& utf8Text);

}  // namespace dashwatch::speech
