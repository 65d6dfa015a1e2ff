#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "FetchFailure.h"
#include "FetchWakeups.h"

namespace dashwatch::telemetry {

// Address, ":", port and the telemetry path, joined exactly as they stand.
std::string BuildTelemetryUrl(const std::string& address, const std::string& port);

// The one HTTP client of a run: a kept connection and cookie store shared by all cycles.
// One request at a time. It runs on the caller's thread, either driven by an event loop
// (Start, with FetchWakeups reporting back through OnSocketReady and OnTimeout) or by
// FetchTelemetry, which waits for the same transfer itself.
class TelemetryFetcher {
 public:
  // Receives the body decoded as UTF-8, or empty text for any failure (no answer, a status
  // other than 2xx, a time limit, a body over the cap); LastFailure() then says why.
  using Completion = std::function<void(std::string body)>;

  // Without wakeups only FetchTelemetry may be used.
  explicit TelemetryFetcher(FetchWakeups* wakeups = nullptr);
  ~TelemetryFetcher();
  TelemetryFetcher(const TelemetryFetcher&) = delete;
  TelemetryFetcher& operator=(const TelemetryFetcher&) = delete;

  // Starts a GET of the URL and returns at once. `done` runs once the transfer has ended,
  // from within OnSocketReady or OnTimeout; an exception it throws leaves through them.
  void Start(const std::string& url, Completion done);
  bool InFlight() const;
  // Drops the request in flight, if any: its connection is closed, `done` never runs.
  void Abandon();

  // The event loop's reports: a watched socket is ready, or the wake-up time has come.
  void OnSocketReady(std::intptr_t socket, bool readable, bool writable);
  void OnTimeout();

  // GETs the URL and waits for the answer; never fails (see Completion).
  std::string FetchTelemetry(const std::string& url);

  // Why the last fetch gave empty text; kind None after a fetch that gave a body.
  // DescribeFetchFailure (FetchFailureText.h) puts it in English words.
  const FetchFailure& LastFailure() const;

  // The cookies the server has set and that are kept for the next requests, in number and
  // in bytes of their text. Emptied after a transfer that leaves more than a few hundred.
  struct CookieStoreSize {
    std::size_t count = 0;
    std::size_t bytes = 0;
  };
  CookieStoreSize StoredCookies() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dashwatch::telemetry
