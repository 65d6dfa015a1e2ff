#pragma once

#include <string>

#include "sound/MessageBoxes.h"

namespace dashwatch::app {

// The program's own message boxes: caption "エラー", error icon, OK, always on top.
class QtMessageBoxes final : public sound::MessageBoxes {
 public:
  void ShowError(const std::string& text) override;
};

}  // namespace dashwatch::app
