/*
 * Wraps an already worded text in an error request; the call blocks until the presenter returns.
 */
#include "OwnMessageBox.h"

#include "MessageBoxPresenter.h"
#include "texts/ProgramTexts.h"

namespace dashwatch::window {

void ShowOwnMessageBox(const QString& text) {
  ShowMessageBox({texts::ProgramTexts::ErrorCaption(), text, QMessageBox::Critical, true});
}

}  // namespace dashwatch::window
