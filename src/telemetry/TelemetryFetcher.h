#pragma once

#include <memory>
#include <string>

namespace dashwatch::telemetry {

// Address, ":", port and the telemetry path, joined exactly as they stand.
std::string BuildTelemetryUrl(const std::string& address, const std::string& port);

// The one HTTP client of a run: a kept connection and cookie store shared by all cycles.
class TelemetryFetcher {
 public:
  TelemetryFetcher();
  ~TelemetryFetcher();
  TelemetryFetcher(const TelemetryFetcher&) = delete;
  TelemetryFetcher& operator=(const TelemetryFetcher&) = delete;

  // GETs the URL and gives the body decoded as UTF-8. Never fails: any failure (no answer,
  // a status other than 2xx, a time limit, a body over the cap) gives empty text.
  std::string FetchTelemetry(const std::string& url);

  // Why the last fetch gave empty text ("connection refused", "HTTP status 404", ...);
  // empty after a fetch that gave a body. Only diagnostics read it; the dashboard does not.
  const std::string& LastFailure() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dashwatch::telemetry
