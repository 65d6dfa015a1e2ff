#include "WindowFrame.h"

#include <algorithm>

#include <QWidget>

#include "DashboardStatusBar.h"

namespace dashwatch::window {

WindowFrame::WindowFrame(QWidget& window, const QWidget& optionsRow, DashboardStatusBar& statusBar)
    : window_(window), optionsRow_(optionsRow), statusBar_(statusBar) {}

bool WindowFrame::FoldedIn() const {
  // The height alone decides.
  return window_.frameGeometry().height() == kFoldedInHeight;
}

void WindowFrame::SetOuterSize(QSize outer) {
  outerSize_ = outer;
  Fit();
}

void WindowFrame::Fit() {
  const QRect frame = window_.frameGeometry();
  const QRect client = window_.geometry();
  const QSize margins(frame.width() - client.width(), frame.height() - client.height());
  QSize wanted = outerSize_ - margins;
  if (outerSize_.height() == kFoldedOutHeight) {
    // The row below the settings panel stays clear of the status bar, however much of the
    // outer height the frame takes.
    wanted.setHeight(std::max(wanted.height(),
                              optionsRow_.geometry().bottom() + 1 + DashboardStatusBar::kHeight));
  }
  if (window_.size() != wanted || window_.minimumSize() != wanted ||
      window_.maximumSize() != wanted) {
    window_.setFixedSize(wanted);
  }
  Dock();
}

void WindowFrame::Dock() {
  statusBar_.Dock(window_.width(), window_.height());
}

}  // namespace dashwatch::window
