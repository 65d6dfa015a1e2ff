// TEMPORARY stand-in (see plugin/standin/README.md) for the server's library.

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>

#include "server/PluginLog.h"
#include "server/ServerSettings.h"
#include "server/TelemetryServer.h"

namespace dashwatch::plugin {

void PluginLog::Post(sdk::LogType type, std::string text) noexcept {
  try {
    const std::lock_guard lock(mutex_);
    lines_.push_back({type, std::move(text)});
  } catch (...) {
  }
}

std::vector<PluginLog::Line> PluginLog::TakeIfFree() noexcept {
  std::unique_lock lock(mutex_, std::try_to_lock);
  if (!lock.owns_lock()) return {};
  return std::exchange(lines_, {});
}

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

ServerSettings ReadServerSettings(std::string_view fileText, std::vector<std::string>& warnings) {
  ServerSettings settings;
  std::istringstream lines{std::string(fileText)};
  std::string line;
  while (std::getline(lines, line)) {
    const std::string_view text = Trim(line);
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = Trim(text.substr(0, equals));
    const std::string_view value = Trim(text.substr(equals + 1));
    if (key == "Address") settings.address = value;
    if (key == "Port") {
      unsigned port = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
      if (error == std::errc() && end == value.data() + value.size() && port > 0 && port < 65536) {
        settings.port = static_cast<std::uint16_t>(port);
      } else {
        warnings.push_back("Port \"" + std::string(value) + "\" is not a port number");
      }
    }
  }
  return settings;
}

ServerSettings ReadServerSettingsFile(const std::filesystem::path& path,
                                      std::vector<std::string>& warnings) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return ReadServerSettings(text.str(), warnings);
}

struct TelemetryServer::Impl {
  ServerSettings settings;
  DocumentSource document;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::thread thread;

  void Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
      lock.unlock();
      try {
        (void)document();
      } catch (...) {
      }
      lock.lock();
      wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping; });
    }
  }
};

TelemetryServer::TelemetryServer(ServerSettings settings, DocumentSource document,
                                 PluginLog& /*log*/) noexcept
    : impl_(new Impl{std::move(settings), std::move(document), {}, {}, false, {}}) {}

TelemetryServer::~TelemetryServer() {
  Stop();
}

StartReport TelemetryServer::Start() noexcept {
  if (!impl_->thread.joinable()) {
    impl_->stopping = false;
    impl_->thread = std::thread([this] { impl_->Run(); });
  }
  return {true, {}};
}

void TelemetryServer::Stop() noexcept {
  {
    const std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->wake.notify_all();
  if (impl_->thread.joinable()) impl_->thread.join();
}

}  // namespace dashwatch::plugin
