#include "HostOutput.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace dashwatch::gamehost {
namespace {

std::mutex& ProblemLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

void PrintLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void PrintProblem(std::string_view problem) {
  const std::string line = "dashwatch-gamehost: " + std::string(problem) + "\n";
  const std::lock_guard<std::mutex> hold(ProblemLock());
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace dashwatch::gamehost
