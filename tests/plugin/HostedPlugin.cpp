#include "HostedPlugin.h"

#include <httplib.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

#include "RawPort.h"

namespace dashwatch::plugin_test {

HostedPlugin::HostedPlugin(const std::vector<std::string>& options, std::optional<int> port,
                           const std::string& settings)
    : port_(port ? *port : std::stoi(testsupport::RawPort(false).Port())) {
  const std::string library = folder_.PathOf("dashwatch-telemetry.so");
  std::filesystem::copy_file(DASHWATCH_PLUGIN_PATH, library);
  folder_.Write("dashwatch-telemetry.ini",
                "[Server]\nPort=" + std::to_string(port_) + "\n" + settings);
  host_ = std::make_unique<gamehost_test::RunningHost>(library, options);
  if (!LineStartingWith("ready")) {
    Process().Wait(std::chrono::seconds(2));
    throw std::runtime_error("the stand-in did not get ready: " + output_ + Process().Stderr());
  }
}

std::string HostedPlugin::Document(std::chrono::milliseconds wait) const {
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(1);
  const auto until = std::chrono::steady_clock::now() + wait;
  do {
    const auto answer = client.Get("/api/ets2/telemetry");
    if (answer && answer->status == 200) return answer->body;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < until);
  return "";
}

void HostedPlugin::Command(const std::string& line) {
  host_->Send(line);
  if (!LineStartingWith("ok " + line.substr(0, line.find(' ')))) {
    throw std::runtime_error("no answer to " + line + ": " + output_);
  }
}

bool HostedPlugin::LineStartingWith(const std::string& prefix) {
  const auto before = host_->ReadUntil(prefix, true);
  for (const auto& line : before.value_or(std::vector<std::string>{})) output_ += line + "\n";
  if (before) output_ += prefix + "...\n";
  return before.has_value();
}

}  // namespace dashwatch::plugin_test
