#pragma once

#include <string>

namespace dashwatch::sound {

// The program's own modal message box: caption "Error" in the user's language, error icon,
// OK, always on top.
// The window supplies it; tests record what would be shown.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace dashwatch::sound
