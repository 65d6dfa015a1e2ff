#pragma once

#include <string>

#include "DriveState.h"

namespace dashwatch::sim {

// The telemetry document of a drive state as compact JSON, shaped like the telemetry
// server's: "game", "truck", "trailer", "job" and "navigation", with many more members than
// the dashboard reads.
std::string WriteTelemetryDocument(const DriveState& state);

}  // namespace dashwatch::sim
