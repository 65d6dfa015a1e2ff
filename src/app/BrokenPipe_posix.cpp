#include "BrokenPipe.h"

#include <csignal>

namespace dashwatch::app {

void IgnoreBrokenPipes() {
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace dashwatch::app
