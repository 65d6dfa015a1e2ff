#include "MessageBoxPresenter.h"

#include <utility>

#include <QApplication>
#include <QWidget>

namespace dashwatch::window {

namespace {

// The active window, or else the dashboard itself while the user is in the game: an owned
// box stays above the always-on-top dashboard that it blocks.
QWidget* BoxOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) return window;
  }
  return nullptr;
}

void PresentWithQMessageBox(const MessageBoxRequest& request) {
  QMessageBox box(request.icon, request.caption, request.text, QMessageBox::Ok, BoxOwner());
  box.setTextFormat(Qt::PlainText);
  if (request.alwaysOnTop) {
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
  box.exec();
}

MessageBoxPresenter& CurrentPresenter() {
  static MessageBoxPresenter presenter = PresentWithQMessageBox;
  return presenter;
}

}  // namespace

void ShowMessageBox(const MessageBoxRequest& request) {
  CurrentPresenter()(request);
}

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter) {
  if (!presenter) {
    presenter = PresentWithQMessageBox;
  }
  return std::exchange(CurrentPresenter(), std::move(presenter));
}

}  // namespace dashwatch::window
