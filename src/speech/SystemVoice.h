#pragma once

#include <memory>

#include "Voice.h"

namespace dashwatch::speech {

// The system's own voice: speech-dispatcher on Linux, SAPI 5 on Windows. Reaching it (the
// service may need to start first) and speaking happen on the voice's own thread, each within
// a time limit where the service allows one. A limit that comes due cuts off what is being
// said: a stale limit is dropped, advice is said again after it.
std::unique_ptr<Voice> MakeSystemVoice(DeliveryReport report);

}  // namespace dashwatch::speech
