#include "QtMessageBoxes.h"

#include "MessageBoxPresenter.h"

namespace dashwatch::app {

void QtMessageBoxes::ShowError(const std::string& text) {
  ShowMessageBox(
      {QStringLiteral("エラー"), QString::fromStdString(text), QMessageBox::Critical, true});
}

}  // namespace dashwatch::app
