#pragma once

#include <memory>
#include <optional>
#include <string>

namespace dashwatch::gamehost {

// Lines from standard input, read by a thread of the host's own so that the game's thread
// never waits for them. At the end of the input the thread ends and the queue stays empty.
class CommandQueue {
 public:
  CommandQueue();
  void StartReadingStandardInput();
  std::optional<std::string> Pop();

 private:
  struct Shared;
  // Shared with the reading thread, which is left to the end of the process: it may sit in a
  // read of standard input forever.
  std::shared_ptr<Shared> shared_;
};

}  // namespace dashwatch::gamehost
