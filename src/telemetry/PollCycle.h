#pragma once

#include <string>

#include "CycleReading.h"
#include "TelemetryFetcher.h"

namespace dashwatch::telemetry {

// The reads of a poll cycle after the fetch: the connection state, the parse, the truck,
// the navigation and last the co-driver's readings. Empty body text is no answer; then the
// speed, cruise speed and limit read " - ". Never throws for what the body holds: a value
// that does not convert ends the reads and is kept in the reading. The parsed document is
// released before this returns.
CycleReading ReadFetchedBody(const std::string& body);

// One whole poll cycle's fetch and reads, waiting for the fetch on this thread: what
// dashwatch-probe and the benchmarks run.
CycleReading RunPollCycle(const std::string& address, const std::string& port,
                          TelemetryFetcher& fetcher);

}  // namespace dashwatch::telemetry
