#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/DocumentCache.h"
#include "game/GameCheck.h"
#include "game/GameTelemetry.h"
#include "sdk/TelemetrySdk.h"
#include "server/PluginLog.h"
#include "server/TelemetryServer.h"

namespace dashwatch::plugin {

// One run of the plugin, from init to shutdown: the game's side registered with the game,
// the frames it publishes, the document made from them and the server that hands it out.
// Everything here runs on the game's thread but the server and the document it asks for.
class PluginSession {
 public:
  // Reads the settings beside the library, registers with the game and starts the server,
  // with one line in the game's log for the outcome (and one per settings warning). Null
  // when it cannot run (the reason logged); params only need to live during the call.
  static std::unique_ptr<PluginSession> Start(std::uint32_t apiVersion,
                                              const sdk::InitParams& params, GameKind game,
                                              std::string pluginVersion);
  // At shutdown, on the game's thread: stops the server (within a second) and hands its last
  // lines to the game's log.
  void Finish() noexcept;
  // Stops the server too, but writes nothing: it may run outside any call of the game's.
  ~PluginSession();

  PluginSession(const PluginSession&) = delete;
  PluginSession& operator=(const PluginSession&) = delete;

 private:
  PluginSession(const sdk::InitParams& params, GameKind game, std::string pluginVersion);
  void LogStart(const StartReport& start, const ServerSettings& settings) const;
  void WriteWaitingLines() noexcept;
  void Log(sdk::LogType type, const std::string& text) const noexcept;

  sdk::LogFunction gameLog_;
  std::string pluginVersion_;
  FramePublisher frames_;
  DocumentCache document_;
  PluginLog log_;
  GameTelemetry telemetry_;
  std::unique_ptr<TelemetryServer> server_;
};

// The address a client asks: "http://127.0.0.1:25555/api/ets2/telemetry" ([::1] for IPv6).
std::string TelemetryUrl(const ServerSettings& settings);

}  // namespace dashwatch::plugin
