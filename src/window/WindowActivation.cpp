#include "WindowActivation.h"

#include "platform/UserActivation.h"

#include <QWidget>

namespace dashwatch::window {

void BringToFront(QWidget& window) {
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.show();
  window.raise();
  window.activateWindow();
  platform::ActivateOnTheUsersBehalf(window);
}

}  // namespace dashwatch::window
