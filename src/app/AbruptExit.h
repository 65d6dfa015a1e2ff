#pragma once

#include <functional>

namespace dashwatch::app {

// Qt ends the process with exit(1) from inside the message loop when the connection to the
// display breaks (the X server ends, an `ssh -X` drops, a compositor takes XWayland with it):
// no event and no signal comes first. Such an end still runs the functions registered with
// std::atexit, and from there this runs `shutDown` (the window's shutdown steps, which must
// tolerate a second call), so the session's values are saved. An error from it is dropped:
// with no display there is nowhere to show it.
//
// Armed while the object lives: a normal end runs the steps itself and disarms it before the
// window goes. One at a time.
class ShutDownAtAbruptExit {
 public:
  explicit ShutDownAtAbruptExit(std::function<void()> shutDown);
  ~ShutDownAtAbruptExit();
  ShutDownAtAbruptExit(const ShutDownAtAbruptExit&) = delete;
  ShutDownAtAbruptExit& operator=(const ShutDownAtAbruptExit&) = delete;
};

}  // namespace dashwatch::app
