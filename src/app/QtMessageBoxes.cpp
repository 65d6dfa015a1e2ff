/*
 * Passes the given error text through ProgramTexts for caption and wording, then shows it as a
 * critical box.
 */
#include "QtMessageBoxes.h"

#include "MessageBoxPresenter.h"
#include "ProgramTexts.h"

namespace dashwatch::app {

void QtMessageBoxes::ShowError(const std::string& text) {
  ShowMessageBox(
      {ProgramTexts::ErrorCaption(), ProgramTexts::OwnMessage(text), QMessageBox::Critical, true});
}

}  // namespace dashwatch::app
