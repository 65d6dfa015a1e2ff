#pragma once

#include "DriveState.h"

namespace dashwatch::sim {

// Length of the scripted drive; it starts over after this many seconds.
inline constexpr double kDriveLoopSeconds = 240.0;

inline constexpr int kForwardGears = 12;
inline constexpr double kFuelCapacityLitres = 1400.0;
inline constexpr double kEngineRpmMax = 2500.0;

// The truck's state at a time since the drive started; the same time always gives the same
// state. Negative or non-finite times count as the start.
DriveState DriveStateAt(double secondsSinceStart);

}  // namespace dashwatch::sim
