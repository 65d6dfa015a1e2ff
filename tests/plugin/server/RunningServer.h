#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "server/PluginLog.h"
#include "server/ServerLimits.h"
#include "server/ServerSettings.h"
#include "server/TelemetryServer.h"

namespace dashwatch::plugin::testing {

inline const std::string kDocument = R"({"game":{"connected":true,"gameName":"ETS2"}})";

inline ServerSettings AnyLoopbackPort() {
  ServerSettings settings;
  settings.port = 0;
  return settings;
}

// The server in the test's process, started on a free loopback port, with a document
// source that counts its calls.
class RunningServer {
 public:
  explicit RunningServer(ServerSettings settings = AnyLoopbackPort(), ServerLimits limits = {},
                         DocumentSource document = {})
      : server_(std::move(settings), document ? std::move(document) : DocumentSource([this] {
                  ++documents_;
                  return kDocument;
                }),
                log_, limits),
        report_(server_.Start()) {}

  std::uint16_t Port() const { return server_.ListeningPort(); }
  const StartReport& Report() const { return report_; }
  TelemetryServer& Server() { return server_; }
  PluginLog& Log() { return log_; }
  int Documents() const { return documents_; }

 private:
  PluginLog log_;
  std::atomic<int> documents_{0};
  TelemetryServer server_;
  StartReport report_;
};

// The lines posted to the log by the time the first arrives, or none once the wait ran out.
inline std::vector<PluginLog::Line> WaitForLogLines(PluginLog& log,
                                                    std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto lines = log.TakeIfFree(); !lines.empty()) return lines;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {};
}

}  // namespace dashwatch::plugin::testing
