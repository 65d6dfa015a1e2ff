#pragma once

namespace dashwatch::sim {

// What a web server that is not (yet) the telemetry server answers: a page, not JSON.
inline constexpr const char* kNotJsonBody =
    "<!DOCTYPE html><html><head><title>Telemetry</title></head>"
    "<body><h1>Telemetry server</h1><p>Waiting for the game to start...</p></body></html>";

// Where the simulator's redirects point; it serves the document there.
inline constexpr const char* kMovedPath = "/api/ets2/telemetry/moved";

// Answers the number of telemetry requests served so far, for soak runs that check that
// the dashboard is still polling.
inline constexpr const char* kRequestCountPath = "/sim/requests";

}  // namespace dashwatch::sim
