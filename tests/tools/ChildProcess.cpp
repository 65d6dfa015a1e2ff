#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace dashwatch::tools_test {
namespace {

using Clock = std::chrono::steady_clock;

void MakePipe(int fds[2]) {
  if (pipe2(fds, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
  }
}

// Reads what is there; gives false at end of file.
bool ReadSome(int fd, std::string& into) {
  char buffer[4096];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  return n < 0 && (errno == EINTR || errno == EAGAIN);
}

int RemainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           bool pipeStdin) {
  int out[2];
  int err[2];
  int in[2] = {-1, -1};
  MakePipe(out);
  MakePipe(err);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (pipeStdin) {
    MakePipe(in);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    // A write to a program that has ended must fail, not end the test.
    signal(SIGPIPE, SIG_IGN);
  }
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(err[1]);
  if (pipeStdin) {
    close(in[0]);
  }
  stdoutFd_ = out[0];
  stderrFd_ = err[0];
  stdinFd_ = in[1];
  if (failed != 0) {
    close(stdoutFd_);
    close(stderrFd_);
    CloseStdin();
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
  }
}

ChildProcess::~ChildProcess() {
  if (!exitCode_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(stdoutFd_);
  close(stderrFd_);
  CloseStdin();
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    const auto end = stdout_.find('\n', stdoutRead_);
    if (end != std::string::npos) {
      std::string line = stdout_.substr(stdoutRead_, end - stdoutRead_);
      stdoutRead_ = end + 1;
      return line;
    }
    pollfd fd{stdoutFd_, POLLIN, 0};
    if (poll(&fd, 1, RemainingMs(deadline)) <= 0 || !ReadSome(stdoutFd_, stdout_)) {
      return std::nullopt;
    }
  }
}

bool ChildProcess::WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  std::size_t written = 0;
  while (stdinFd_ >= 0 && written < text.size()) {
    const ssize_t n = write(stdinFd_, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return written == text.size();
}

void ChildProcess::CloseStdin() {
  if (stdinFd_ >= 0) {
    close(stdinFd_);
    stdinFd_ = -1;
  }
}

void ChildProcess::Signal(int signal) {
  kill(pid_, signal);
}

bool ChildProcess::Drain(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  bool outOpen = true;
  bool errOpen = true;
  while (outOpen || errOpen) {
    pollfd fds[2] = {{outOpen ? stdoutFd_ : -1, POLLIN, 0}, {errOpen ? stderrFd_ : -1, POLLIN, 0}};
    if (poll(fds, 2, RemainingMs(deadline)) <= 0) {
      return false;
    }
    if (fds[0].revents != 0) {
      outOpen = ReadSome(stdoutFd_, stdout_);
    }
    if (fds[1].revents != 0) {
      errOpen = ReadSome(stderrFd_, stderr_);
    }
  }
  return true;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  if (exitCode_) {
    return exitCode_;
  }
  const auto deadline = Clock::now() + timeout;
  // The pipes close when the program ends (it starts no children of its own).
  Drain(timeout);
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (Clock::now() >= deadline) {
      return std::nullopt;  // the destructor kills it
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return exitCode_;
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     std::chrono::milliseconds timeout) {
  ChildProcess child(program, arguments);
  RunResult result;
  result.exitCode = child.Wait(timeout);
  result.out = child.Stdout();
  result.err = child.Stderr();
  return result;
}

}  // namespace dashwatch::tools_test
