#pragma once

#include <QSize>

class QWidget;

namespace dashwatch::window {

class DashboardStatusBar;

// The window's outer size, folded in or out, kept whatever the window manager's frame takes:
// the design's sizes are those of the outer frame, which is known only once the window is
// shown (and is none without a window manager), so the client is fitted again then.
class WindowFrame {
 public:
  static constexpr int kOuterWidth = 498;
  static constexpr int kFoldedInHeight = 184;
  // The design's 506, and room below the settings panel for the button of the preferences
  // dialog; more where the frame's title bar leaves that row too little room.
  static constexpr int kFoldedOutHeight = 530;

  // optionsRow is the row below the settings panel, which stays clear of the status bar.
  WindowFrame(QWidget& window, const QWidget& optionsRow, DashboardStatusBar& statusBar);

  void FoldIn() { SetOuterSize({kOuterWidth, kFoldedInHeight}); }
  void FoldOut() { SetOuterSize({kOuterWidth, kFoldedOutHeight}); }
  bool FoldedIn() const;
  // Fits the client to the outer size again (the frame shown, moved or changed state).
  void Fit();
  // Docks the status bar after the client's size changed.
  void Dock();

 private:
  void SetOuterSize(QSize outer);

  QWidget& window_;
  const QWidget& optionsRow_;
  DashboardStatusBar& statusBar_;
  QSize outerSize_;
};

}  // namespace dashwatch::window
