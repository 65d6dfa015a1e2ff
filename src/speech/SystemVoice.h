#pragma once

#include <memory>

#include "Voice.h"

namespace dashwatch::speech {

// The system's own voice: speech-dispatcher on Linux, SAPI 5 on Windows. Reaching it (the
// service may need to start first) and speaking happen on the voice's own thread. A new limit
// cuts off what is still being said, now stale; advice waits until that has been said.
std::unique_ptr<Voice> MakeSystemVoice(DeliveryReport report);

}  // namespace dashwatch::speech
