#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/PluginLog.h"
#include "server/ServerLimits.h"
#include "server/ServerSettings.h"

namespace dashwatch::plugin {

// Makes the document for one request; called on the server's thread, never the game's. What
// it throws becomes a 500 answer.
using DocumentSource = std::function<std::string()>;

// What Start found: listening, or why not (the server then tries again every few seconds).
struct StartReport {
  bool listening = false;
  std::string problem;    // e.g. "127.0.0.1:25555 is taken by another program"
  std::string endpoint;   // where it listens or tries to, e.g. "127.0.0.1:25555"; empty for
                          // an address that is none
  bool retrying = false;  // not listening yet, and trying again every few seconds
};

// The plugin's HTTP server: GET and POST /api/ets2/telemetry on one thread of its own,
// event-driven, so that any number of keep-alive, idle or half-sent connections never hold
// up another. Everything a client sends is bounded and timed; nothing of a request reaches
// a path, a command or the game. No function throws.
class TelemetryServer {
 public:
  TelemetryServer(ServerSettings settings, DocumentSource document, PluginLog& log,
                  ServerLimits limits = {}) noexcept;
  ~TelemetryServer();  // Stop()
  TelemetryServer(const TelemetryServer&) = delete;
  TelemetryServer& operator=(const TelemetryServer&) = delete;

  // Binds at once (so the caller can log the outcome) and starts the server's thread; a
  // failed bind is retried on that thread, and its later success posted to the log. An
  // address that is not one (see ServerSettings) is a problem, not retried. Called again
  // while started, it reports the state and changes nothing.
  StartReport Start() noexcept;
  // Closes every connection and joins the thread; returns within a second whatever the
  // clients do. Start may follow again.
  void Stop() noexcept;
  // The port it listens on (the bound one when the settings ask for port 0), or 0 while it
  // does not listen.
  std::uint16_t ListeningPort() const noexcept;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dashwatch::plugin
