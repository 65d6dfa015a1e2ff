#pragma once

#include <cstdint>

namespace dashwatch::telemetry {

// What an event loop does for a fetch in flight: watch the sockets that libcurl names and
// wake the fetcher after the time it names (TelemetryFetcher::OnSocketReady, OnTimeout).
// Called from inside the fetcher; an implementation must not call back into it directly.
class FetchWakeups {
 public:
  virtual ~FetchWakeups() = default;
  // Watch the socket for reading and/or writing; neither: stop watching it.
  virtual void WatchSocket(std::intptr_t socket, bool read, bool write) = 0;
  // Wake the fetcher once after this many milliseconds (0: as soon as possible), replacing
  // any earlier wake-up; negative: no wake-up.
  virtual void WakeAfter(long milliseconds) = 0;
};

}  // namespace dashwatch::telemetry
