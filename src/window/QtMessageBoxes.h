#pragma once

#include <string>

#include "sound/MessageBoxes.h"

namespace dashwatch::window {

// The program's own message boxes: caption "Error", error icon, OK, always on top; caption
// and text in the user's language.
class QtMessageBoxes final : public sound::MessageBoxes {
 public:
  void ShowError(const std::string& text) override;
};

}  // namespace dashwatch::window
