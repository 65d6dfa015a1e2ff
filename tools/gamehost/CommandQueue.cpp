#include "CommandQueue.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

#include "HostCommand.h"

namespace dashwatch::gamehost {
namespace {

// The next line without its end; a line longer than a command may be is cut just past that
// length (and then answered as too long), so no input makes the host hold more.
bool ReadBoundedLine(std::string& line) {
  line.clear();
  int c = 0;
  while ((c = std::getchar()) != EOF && c != '\n') {
    if (line.size() <= kMaxCommandLength + 1) {
      line += static_cast<char>(c);
    }
  }
  return c != EOF || !line.empty();
}

}  // namespace

struct CommandQueue::Shared {
  std::mutex lock;
  std::deque<std::string> lines;
};

CommandQueue::CommandQueue() : shared_(std::make_shared<Shared>()) {}

void CommandQueue::StartReadingStandardInput() {
  std::thread reader([shared = shared_] {
    std::string line;
    while (ReadBoundedLine(line)) {
      const std::lock_guard<std::mutex> hold(shared->lock);
      shared->lines.push_back(line);
    }
  });
  reader.detach();
}

std::optional<std::string> CommandQueue::Pop() {
  const std::lock_guard<std::mutex> hold(shared_->lock);
  if (shared_->lines.empty()) {
    return std::nullopt;
  }
  std::string line = std::move(shared_->lines.front());
  shared_->lines.pop_front();
  return line;
}

}  // namespace dashwatch::gamehost
