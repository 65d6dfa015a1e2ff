#pragma once

#include <exception>
#include <utility>

#include "ErrorBox.h"

namespace dashwatch::window {

// Runs one handler body. An error that escapes it is shown in the application's error box
// and the rest of the body is skipped; it never reaches Qt's event machinery, which cannot
// carry exceptions.
template <typename Body>
void RunGuarded(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    ShowErrorBox(std::current_exception());
  }
}

}  // namespace dashwatch::window
