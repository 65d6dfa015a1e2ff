#include "AbruptExit.h"

#include <cstdlib>
#include <utility>

namespace dashwatch::app {

namespace {

// Never destroyed: the exit hook runs among the destructors of static objects, in the
// reverse order of their making, and must find this one whole whenever it was made.
std::function<void()>& ArmedShutDown() {
  static auto* const shutDown = new std::function<void()>;
  return *shutDown;
}

extern "C" void RunArmedShutDown() {
  const std::function<void()> shutDown = std::exchange(ArmedShutDown(), {});
  if (!shutDown) return;
  try {
    shutDown();
  } catch (...) {
  }
}

}  // namespace

ShutDownAtAbruptExit::ShutDownAtAbruptExit(std::function<void()> shutDown) {
  static const bool registered = std::atexit(RunArmedShutDown) == 0;
  if (registered) ArmedShutDown() = std::move(shutDown);
}

ShutDownAtAbruptExit::~ShutDownAtAbruptExit() {
  ArmedShutDown() = {};
}

}  // namespace dashwatch::app
