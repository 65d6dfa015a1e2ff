#pragma once

#include <string>

#include "GameMode.h"

namespace dashwatch::sim {

// Where a paused drive stands still: cruising at 88 km/h under a 90 limit, the rest stop
// 10 min of game time away and the game's low-fuel warning on, so every panel has a value.
inline constexpr double kPausedAtSeconds = 110.0;

// The telemetry document (compact JSON, shaped like the real server's) of the built-in
// scripted drive at the given time since the drive started; the drive loops. A paused game
// is frozen, as the game's own server reports it: the same document at any time, the drive
// at kPausedAtSeconds with game.paused true. Without the game, the document is all zeros.
std::string ScriptedDocument(double secondsSinceStart, GameMode mode = GameMode::Driving);

}  // namespace dashwatch::sim
