#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include <httplib.h>

#include "DocumentSource.h"
#include "SimOptions.h"

namespace dashwatch::sim {

// The simulator's HTTP server: answers the telemetry path as the options say.
class SimServer {
 public:
  // `replay` is used when the options name a replay file; it must hold a document.
  SimServer(SimOptions options, std::unique_ptr<ReplaySource> replay);

  // Binds the listening socket; gives the port (the chosen one for port 0), or -1.
  int Bind();
  // Serves until Stop(); gives false when serving failed.
  bool Serve();
  // Stops serving; callable from another thread once Serve() runs.
  void Stop();
  bool IsRunning() const { return server_.is_running(); }

 private:
  void AnswerTelemetry(httplib::Response& response);
  void ServeDocument(httplib::Response& response);
  void Delay();

  SimOptions options_;
  DocumentSource documents_;
  httplib::Server server_;
  std::atomic<bool> stopping_{false};
  std::atomic<std::uint64_t> telemetryRequests_{0};
};

}  // namespace dashwatch::sim
