#pragma once

#include <memory>

#include "Voice.h"

namespace dashwatch::speech {

// The system's own voice: speech-dispatcher on Linux, SAPI 5 on Windows. Reaching it (the
// service may need to start first) and speaking happen on the voice's own thread; what is
// still being said when a newer announcement comes is cut off.
std::unique_ptr<Voice> MakeSystemVoice(DeliveryReport report);

}  // namespace dashwatch::speech
