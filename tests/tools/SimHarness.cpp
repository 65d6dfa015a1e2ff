#include "SimHarness.h"

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace dashwatch::tools_test {

RunningSim StartSim(const std::vector<std::string>& options) {
  std::vector<std::string> arguments{"--port", "0"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  RunningSim sim;
  sim.process = std::make_unique<ChildProcess>(DASHWATCH_SIM_PATH, arguments);
  // Generous: a sanitizer build on a busy machine starts slowly.
  const auto line = sim.process->ReadLine(std::chrono::seconds(30));
  if (!line) {
    sim.process->Wait(std::chrono::seconds(5));
    throw std::runtime_error("dashwatch-sim did not start: " + sim.process->Stderr());
  }
  static const std::regex kListening(
      R"(dashwatch-sim listening on http://127\.0\.0\.1:(\d+)/api/ets2/telemetry)");
  std::smatch match;
  if (!std::regex_match(*line, match, kListening)) {
    throw std::runtime_error("unexpected first line from dashwatch-sim: " + *line);
  }
  sim.port = std::stoi(match[1]);
  sim.listeningLine = *line;
  return sim;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dashwatch-tools-XXXXXX");
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary directory");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::PathOf(const std::string& name) const {
  return (path_ / name).string();
}

std::string TempDir::Write(const std::string& name, const std::string& content) const {
  const std::string file = PathOf(name);
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace dashwatch::tools_test
