#include "GameHostRun.h"

#include <sstream>

namespace dashwatch::gamehost_test {
namespace {

constexpr std::string_view kMessage = "[game log] message: ";

std::vector<std::string> WithLibrary(const std::string& library, std::vector<std::string> options) {
  options.insert(options.begin(), library);
  return options;
}

}  // namespace

std::string TestPlugin(const std::string& name) {
  return std::string(DASHWATCH_TEST_PLUGIN_DIR) + "/" + name + DASHWATCH_TEST_PLUGIN_SUFFIX;
}

tools_test::RunResult RunHost(const std::string& plugin, std::vector<std::string> options) {
  return tools_test::RunProgram(DASHWATCH_GAMEHOST_PATH,
                                WithLibrary(TestPlugin(plugin), std::move(options)),
                                std::chrono::seconds(30));
}

std::vector<std::string> Lines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Logged(const std::vector<std::string>& lines) {
  std::vector<std::string> logged;
  for (const std::string& line : lines) {
    if (line.starts_with(kMessage)) {
      logged.push_back(line.substr(kMessage.size()));
    }
  }
  return logged;
}

std::vector<std::string> StartingWith(const std::vector<std::string>& lines,
                                      std::string_view prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.starts_with(prefix)) {
      found.push_back(line);
    }
  }
  return found;
}

RunningHost::RunningHost(const std::string& library, std::vector<std::string> options)
    : process_(DASHWATCH_GAMEHOST_PATH, WithLibrary(library, std::move(options)), true) {}

bool RunningHost::Ready() {
  return ReadUntil("ready").has_value();
}

void RunningHost::Send(const std::string& command) {
  process_.WriteLine(command);
}

std::optional<std::vector<std::string>> RunningHost::ReadUntil(std::string_view line, bool prefix) {
  std::vector<std::string> before;
  const auto deadline = std::chrono::steady_clock::now() + kLineTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto next = process_.ReadLine(std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now()));
    if (!next) {
      return std::nullopt;
    }
    if (*next == line || (prefix && next->starts_with(line))) {
      return before;
    }
    before.push_back(*next);
  }
  return std::nullopt;
}

}  // namespace dashwatch::gamehost_test
