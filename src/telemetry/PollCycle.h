#pragma once

#include <string>

#include "CueSteps.h"
#include "Placement.h"
#include "ReadoutSink.h"
#include "TelemetryFetcher.h"

namespace dashwatch::telemetry {

// The part of a poll cycle after the fetch: the connection status, the parse, the truck
// and navigation reads with the cue steps between them, and last the co-driver's readings.
// Empty body text is no answer. A conversion error leaves at once as an exception (before
// the co-driver's step); the parsed document is released however the cycle ends. Gives
// whether a document was read, false for no answer and for an answer that is not one.
bool ShowFetchedBody(const std::string& body, ReadoutSink& view, Placement& placement,
                     CueSteps& cueSteps);

// One whole poll cycle between switching the timer off and on again, waiting for the fetch
// on this thread: what dashwatch-probe and the benchmarks run.
void RunPollCycle(const std::string& address, const std::string& port, TelemetryFetcher& fetcher,
                  ReadoutSink& view, Placement& placement, CueSteps& cueSteps);

}  // namespace dashwatch::telemetry
