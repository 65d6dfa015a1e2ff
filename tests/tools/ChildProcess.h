#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace dashwatch::tools_test {

// A program started by a test, with its standard output and error on pipes (and, when asked,
// its standard input). The destructor kills it if it still runs, so a failing test leaves no
// stray process behind.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               bool pipeStdin = false);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line of standard output, without its line end; nothing when none came in time.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // Writes a line (and its '\n') to standard input; false once the program no longer reads.
  bool WriteLine(const std::string& line);
  void CloseStdin();
  void Signal(int signal);
  pid_t Pid() const { return pid_; }
  // Waits for the end, collecting the rest of the output; the exit code, 128 + the signal
  // number when a signal ended it, or nothing when it did not end in time (it is killed).
  std::optional<int> Wait(std::chrono::milliseconds timeout);

  // Output collected so far (all of it after Wait).
  const std::string& Stdout() const { return stdout_; }
  const std::string& Stderr() const { return stderr_; }

 private:
  bool Drain(std::chrono::milliseconds timeout);

  pid_t pid_ = -1;
  int stdoutFd_ = -1;
  int stderrFd_ = -1;
  int stdinFd_ = -1;
  std::string stdout_;
  std::string stderr_;
  std::size_t stdoutRead_ = 0;  // how much of stdout_ ReadLine has handed out
  std::optional<int> exitCode_;
};

struct RunResult {
  std::optional<int> exitCode;
  std::string out;
  std::string err;
};

// Runs a program to its end (at most `timeout`).
RunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     std::chrono::milliseconds timeout = std::chrono::seconds(60));

}  // namespace dashwatch::tools_test
