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
  std::vector<std::string> arguments{library};
  arguments.insert(arguments.end(), options.begin(), options.end());
  process_ = std::make_unique<tools_test::ChildProcess>(DASHWATCH_GAMEHOST_PATH, arguments, true);
  if (!LineWith("ready", std::chrono::seconds(10))) {
    process_->Wait(std::chrono::seconds(2));
    throw std::runtime_error("the stand-in did not get ready: " + output_ +
                             process_->Stderr());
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
  if (!process_->WriteLine(line)) throw std::runtime_error("the stand-in reads no commands");
  const std::string word = line.substr(0, line.find(' '));
  if (!LineWith("ok " + word)) throw std::runtime_error("no answer to " + line + ": " + output_);
}

std::optional<std::string> HostedPlugin::LineWith(const std::string& text,
                                                  std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < until) {
    const auto line = process_->ReadLine(std::chrono::milliseconds(100));
    if (!line) continue;
    output_ += *line + "\n";
    if (line->find(text) != std::string::npos) return line;
  }
  return std::nullopt;
}

}  // namespace dashwatch::plugin_test
