#include "library/PluginSession.h"

#include <utility>
#include <vector>

#include "library/LibraryPath.h"
#include "server/ServerSettings.h"

namespace dashwatch::plugin {
namespace {

constexpr const char* kLinePrefix = "dashwatch-telemetry: ";

ServerSettings ReadSettingsBesideLibrary(std::vector<std::string>& warnings) {
  const std::filesystem::path library = ThisLibraryPath();
  if (library.empty()) {
    warnings.push_back("the plugin's own folder is unknown; the default settings apply");
    return {};
  }
  return ReadServerSettingsFile(library.parent_path() / kServerSettingsFileName, warnings);
}

}  // namespace

std::string TelemetryUrl(const ServerSettings& settings) {
  const bool ipv6 = settings.address.find(':') != std::string::npos;
  const bool bracketed = settings.address.starts_with('[');
  const std::string host = ipv6 && !bracketed ? "[" + settings.address + "]" : settings.address;
  return "http://" + host + ":" + std::to_string(settings.port) + "/api/ets2/telemetry";
}

PluginSession::PluginSession(const sdk::InitParams& params, GameKind game,
                             std::string pluginVersion)
    : gameLog_(params.common.log),
      pluginVersion_(std::move(pluginVersion)),
      document_(frames_, pluginVersion_),
      telemetry_(game, params.common.gameVersion, frames_, [this] { WriteWaitingLines(); }) {}

std::unique_ptr<PluginSession> PluginSession::Start(std::uint32_t apiVersion,
                                                    const sdk::InitParams& params, GameKind game,
                                                    std::string pluginVersion) {
  std::unique_ptr<PluginSession> session(new PluginSession(params, game, std::move(pluginVersion)));
  std::vector<std::string> warnings;
  const ServerSettings settings = ReadSettingsBesideLibrary(warnings);
  for (const std::string& warning : warnings) session->Log(sdk::LogType::Warning, warning);

  DocumentCache& document = session->document_;
  session->server_ = std::make_unique<TelemetryServer>(
      settings, [&document] { return document.Document(); }, session->log_);
  // From the first registration on the game holds callbacks into the session: a failure
  // must take them back.
  try {
    const RegistrationReport registered =
        session->telemetry_.Register(params, apiVersion >= sdk::kApi101);
    if (!registered.frameEndRegistered) {
      session->telemetry_.Unregister(params);
      session->Log(sdk::LogType::Error, "the game refused the frame_end event; nothing to serve");
      return nullptr;
    }
    session->LogStart(session->server_->Start(), settings);
  } catch (...) {
    session->telemetry_.Unregister(params);
    throw;
  }
  return session;
}

void PluginSession::LogStart(const StartReport& start, const ServerSettings& settings) const {
  const std::string who = "dashwatch-telemetry " + pluginVersion_;
  if (start.listening) {
    const bool everywhere =
        settings.address == "0.0.0.0" || settings.address == "::" || settings.address == "[::]";
    Log(sdk::LogType::Message,
        who + " serves " + TelemetryUrl(settings) +
            (everywhere ? " (every network of this computer: use its address)" : ""));
  } else {
    Log(sdk::LogType::Error, who + " cannot serve " + TelemetryUrl(settings) + ": " +
                                 start.problem +
                                 (start.retrying ? "; it tries again every few seconds" : ""));
  }
}

void PluginSession::Finish() noexcept {
  if (server_) server_->Stop();
  WriteWaitingLines();
}

PluginSession::~PluginSession() {
  if (server_) server_->Stop();
}

void PluginSession::WriteWaitingLines() noexcept {
  // TakeIfFree never waits: if the server holds the log's lock, the lines wait a frame.
  for (const PluginLog::Line& line : log_.TakeIfFree()) Log(line.type, line.text);
}

void PluginSession::Log(sdk::LogType type, const std::string& text) const noexcept {
  if (gameLog_ == nullptr) return;
  try {
    const bool prefixed = text.starts_with("dashwatch-telemetry");
    const std::string line = prefixed ? text : kLinePrefix + text;
    gameLog_(static_cast<std::int32_t>(type), line.c_str());
  } catch (...) {
    // No memory for the line: it is lost, the game goes on.
  }
}

}  // namespace dashwatch::plugin
