#pragma once

#include <string>

namespace dashwatch::window {

// The program's own message boxes: caption "Error", error icon, OK, always on top; caption
// and text in the user's language.
class QtMessageBoxes final {
 public:
  void ShowError(const std::string& text);
  // The cue buffer is too small for a cue: the user is asked to raise its size.
  void ShowCueBufferTooSmall();
};

}  // namespace dashwatch::window
