#pragma once
// TEMPORARY stand-in (see plugin/standin/README.md): the server's interface.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/PluginLog.h"
#include "server/ServerSettings.h"

namespace dashwatch::plugin {

using DocumentSource = std::function<std::string()>;

struct StartReport {
  bool listening = false;
  std::string problem;
};

class TelemetryServer {
 public:
  TelemetryServer(ServerSettings settings, DocumentSource document, PluginLog& log) noexcept;
  ~TelemetryServer();
  TelemetryServer(const TelemetryServer&) = delete;
  TelemetryServer& operator=(const TelemetryServer&) = delete;

  StartReport Start() noexcept;
  void Stop() noexcept;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace dashwatch::plugin
