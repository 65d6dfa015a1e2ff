#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace dashwatch::tools_test {

// A dashwatch-sim started on a free loopback port, stopped by the destructor.
struct RunningSim {
  std::unique_ptr<ChildProcess> process;
  int port = 0;
  std::string listeningLine;
};

// Starts the simulator with `--port 0` and the given options and waits for its listening
// line; throws std::runtime_error when it does not come.
RunningSim StartSim(const std::vector<std::string>& options = {});

// A fresh directory of its own under the system's temporary directory, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The path of a name in the directory.
  std::string PathOf(const std::string& name) const;
  // Writes a file into the directory; gives its path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace dashwatch::tools_test
