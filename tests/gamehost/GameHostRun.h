#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ChildProcess.h"

namespace dashwatch::gamehost_test {

// The path of one of the tests' plugins ("recorder", "rule_probe", ...).
std::string TestPlugin(const std::string& name);

// Runs dashwatch-gamehost with the plugin and options to its end.
tools_test::RunResult RunHost(const std::string& plugin, std::vector<std::string> options);

// The lines of a host's output.
std::vector<std::string> Lines(const std::string& output);
// What the plugin logged as messages ("[game log] message: TEXT" gives TEXT), in order.
std::vector<std::string> Logged(const std::vector<std::string>& lines);
// The lines that start with `prefix`.
std::vector<std::string> StartingWith(const std::vector<std::string>& lines,
                                      std::string_view prefix);

// A host that keeps running, fed commands on its standard input.
class RunningHost {
 public:
  // `library`: the plugin's path (TestPlugin(name) for the tests' own).
  RunningHost(const std::string& library, std::vector<std::string> options);

  // Waits for "ready"; false when it did not come.
  bool Ready();
  // Sends a command line.
  void Send(const std::string& command);
  // Reads lines until one equals `line` (or starts with it when `prefix`), returning the
  // lines before it; nothing when it did not come in time.
  std::optional<std::vector<std::string>> ReadUntil(std::string_view line, bool prefix = false);
  tools_test::ChildProcess& Process() { return process_; }

 private:
  tools_test::ChildProcess process_;
};

inline constexpr std::chrono::seconds kLineTimeout{10};

}  // namespace dashwatch::gamehost_test
