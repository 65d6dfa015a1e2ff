#pragma once

#include <string>

#include "CueSteps.h"
#include "Placement.h"
#include "ReadoutSink.h"
#include "TelemetryFetcher.h"

namespace dashwatch::telemetry {

// One poll cycle between switching the timer off and on again: fetch, connection status,
// parse, the truck and navigation reads with the cue steps between them. A conversion
// error leaves at once as an exception; the parsed document is released however the
// cycle ends.
void RunPollCycle(const std::string& address, const std::string& port, TelemetryFetcher& fetcher,
                  ReadoutSink& view, Placement& placement, CueSteps& cueSteps);

}  // namespace dashwatch::telemetry
