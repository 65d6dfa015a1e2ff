/*
 * Routes message box requests through one replaceable function, initially a modal QMessageBox that
 * blocks until it is closed.
 */
#include "MessageBoxPresenter.h"

#include <utility>

#include <QApplication>

namespace dashwatch::app {

namespace {

void PresentWithQMessageBox(const MessageBoxRequest& request) {
  // The active window as owner keeps the box above the always-on-top dashboard.
  QMessageBox box(request.icon, request.caption, request.text, QMessageBox::Ok,
                  QApplication::activeWindow());
  // Shows markup characters in the text literally; by default Qt would detect and render rich
  // text.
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
  // An empty presenter restores the default, so the stored one stays callable. The previous one is
  // returned for the caller to put back.
  if (!presenter) {
    presenter = PresentWithQMessageBox;
  }
  return std::exchange(CurrentPresenter(), std::move(presenter));
}

}  // namespace dashwatch::app
