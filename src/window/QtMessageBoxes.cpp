#include "QtMessageBoxes.h"

#include "MessageBoxPresenter.h"
#include "texts/ProgramTexts.h"

namespace dashwatch::window {

void QtMessageBoxes::ShowError(const std::string& text) {
  ShowMessageBox({texts::ProgramTexts::ErrorCaption(), texts::ProgramTexts::OwnMessage(text),
                  QMessageBox::Critical, true});
}

}  // namespace dashwatch::window
