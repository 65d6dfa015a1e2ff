#pragma once

#include <string>

#include "GameMode.h"

namespace dashwatch::sim {

// The telemetry document (compact JSON, shaped like the real server's) of the built-in
// scripted drive at the given time since the drive started; the drive loops. Paused, the
// drive goes on and only the flag tells; without the game, the document is all zeros.
std::string ScriptedDocument(double secondsSinceStart, GameMode mode = GameMode::Driving);

}  // namespace dashwatch::sim
