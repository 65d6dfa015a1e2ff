#include "QtMessageBoxes.h"

#include "MessageBoxPresenter.h"
#include "texts/ProgramTexts.h"

namespace dashwatch::window {

namespace {

// The English source text, which ProgramTexts::OwnMessage translates.
constexpr const char* kCueBufferSizeMessage =
    "The sound data is too large.\nQuit this program, then increase the buffer size\nin "
    "Dashwatch.ini with a text editor.";

}  // namespace

void QtMessageBoxes::ShowError(const std::string& text) {
  ShowMessageBox({texts::ProgramTexts::ErrorCaption(), texts::ProgramTexts::OwnMessage(text),
                  QMessageBox::Critical, true});
}

void QtMessageBoxes::ShowCueBufferTooSmall() {
  ShowError(kCueBufferSizeMessage);
}

}  // namespace dashwatch::window
