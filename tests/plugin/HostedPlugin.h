#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GameHostRun.h"
#include "SimHarness.h"

namespace dashwatch::plugin_test {

// The built dashwatch-telemetry, copied into a folder of its own with a settings file that
// names a free loopback port, loaded and driven by the real dashwatch-gamehost.
class HostedPlugin {
 public:
  // Starts the stand-in with these options (after the plugin's path) and waits for "ready".
  // `port`, when given, is the port the settings name; `settings` is added to [Server].
  explicit HostedPlugin(const std::vector<std::string>& options, std::optional<int> port = {},
                        const std::string& settings = "");

  int Port() const { return port_; }
  // The document over loopback HTTP, once the plugin answers 200 (within `wait`); empty if
  // it never did.
  std::string Document(std::chrono::milliseconds wait = std::chrono::seconds(3)) const;
  // Sends a command on the stand-in's standard input and waits for its "ok" line.
  void Command(const std::string& line);
  // Reads output lines until one starts with `prefix`; false when none came in time.
  bool LineStartingWith(const std::string& prefix);
  // Everything the stand-in printed so far, including the lines read.
  const std::string& Output() const { return output_; }
  tools_test::ChildProcess& Process() { return host_->Process(); }

 private:
  tools_test::TempDir folder_;
  int port_ = 0;
  std::unique_ptr<gamehost_test::RunningHost> host_;
  std::string output_;
};

}  // namespace dashwatch::plugin_test
