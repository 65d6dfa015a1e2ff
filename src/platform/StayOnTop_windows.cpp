#include "StayOnTop.h"

#include <windows.h>

#include <QGuiApplication>
#include <QWidget>

namespace dashwatch::platform {

void KeepAboveOtherPrograms(QWidget& window) {
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &window,
                   [&window](Qt::ApplicationState state) {
                     if (state == Qt::ApplicationActive || !window.isVisible()) return;
                     SetWindowPos(reinterpret_cast<HWND>(window.winId()), HWND_TOPMOST, 0, 0, 0, 0,
                                  SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                   });
}

}  // namespace dashwatch::platform
