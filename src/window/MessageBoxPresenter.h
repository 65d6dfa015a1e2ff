#pragma once

#include <functional>

#include <QMessageBox>
#include <QString>

namespace dashwatch::window {

// One modal message box with an OK button, as the program asks for it.
struct MessageBoxRequest {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::Critical;
  bool alwaysOnTop = false;
};

// Shows the box and returns once it is closed. Tests replace the presenter so that modal
// boxes are answered at once and can be inspected.
using MessageBoxPresenter = std::function<void(const MessageBoxRequest&)>;

void ShowMessageBox(const MessageBoxRequest& request);

// Installs a presenter (an empty one restores the real QMessageBox); gives the previous one.
MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace dashwatch::window
