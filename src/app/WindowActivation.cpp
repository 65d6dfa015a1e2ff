/*
 * Restores, shows, raises and activates a window, then calls ActivateOnTheUsersBehalf on it.
 */
#include "WindowActivation.h"

#include "UserActivation.h"

#include <QWidget>

namespace dashwatch::app {

void BringToFront(QWidget& window) {
  // Only the minimized bit is cleared, so a maximized window comes back maximized.
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.show();
  window.raise();
  window.activateWindow();
  ActivateOnTheUsersBehalf(window);
}

}  // namespace dashwatch::app
