#pragma once

#include "DriveState.h"

namespace dashwatch::sim {

// The game's clock runs this many times faster than real time: a 240 s loop is 76 min.
inline constexpr double kTimeScale = 19.0;

// The co-driver's side of the drive. Each loop is a fresh job with a tank topped up and a
// rested driver, and brings each of the co-driver's warnings once, at these real seconds
// into the loop:
//    47.4 s  the next rest stop, 45 min away at the start, comes within 30 min;
//   104.2 s  the fuel falls below 15 % of the tank and the game's warning comes on;
//   142.1 s  the rest stop is due, and stays due to the end of the loop;
//   158.6 s  the fuel no longer reaches the destination at the trip's average consumption;
//   200.1 s  the delivery, with 1 h to spare at the start, turns late.
//
// Sets the state's game clock, rest stop, job, route and fuel at `t` real seconds into the
// loop, given the loops completed before it and the metres driven in this loop (all of them,
// and net of reversing).
void SetTrip(DriveState& state, double t, double completedLoops, double metresThisLoop,
             double netMetresThisLoop);

}  // namespace dashwatch::sim
