/*
 * Sets SIGPIPE to ignored for the whole process on POSIX systems.
 */
#include "BrokenPipe.h"

#include <csignal>

namespace dashwatch::platform {

void IgnoreBrokenPipes() {
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace dashwatch::platform
