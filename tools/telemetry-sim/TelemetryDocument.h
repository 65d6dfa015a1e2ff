#pragma once

#include <string>

#include "DriveState.h"
#include "GameMode.h"
#include "document/TelemetryValues.h"

namespace dashwatch::sim {

// The document's values at a drive state: a Scania with a load of lumber from Kassel to
// Leipzig, with many more members than the dashboard reads. The mode sets the game's flags;
// without the game, the placement and the tank's capacity are zeros too, so a zero state
// gives values of zeros.
document::TelemetryValues DriveValues(const DriveState& state, GameMode mode = GameMode::Driving);

// The telemetry document of a drive state as compact JSON (document::WriteTelemetryDocument
// of DriveValues).
std::string WriteTelemetryDocument(const DriveState& state, GameMode mode = GameMode::Driving);

}  // namespace dashwatch::sim
