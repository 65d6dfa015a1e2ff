#include "AbruptExit.h"

#include <cstdlib>
#include <utility>

namespace dashwatch::app {

namespace {

std::function<void()>& ArmedShutDown() {
  static std::function<void()> shutDown;
  return shutDown;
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
