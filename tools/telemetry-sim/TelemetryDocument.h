#pragma once

#include <string>

#include "DriveState.h"
#include "GameMode.h"

namespace dashwatch::sim {

// The telemetry document of a drive state as compact JSON, shaped like the telemetry
// server's: "game", "truck", "trailer", "job" and "navigation", with many more members than
// the dashboard reads. The mode sets the game's flags; without the game, the placement and
// the tank's capacity are zeros too, so a zero state makes a document of zeros.
std::string WriteTelemetryDocument(const DriveState& state, GameMode mode = GameMode::Driving);

}  // namespace dashwatch::sim
