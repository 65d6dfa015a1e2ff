// The end of a Windows session: Qt announces it with commitDataRequest while answering
// WM_QUERYENDSESSION; the process is ended soon after WM_ENDSESSION, before the message
// loop could return, so the shutdown steps run here.
#include "ShutdownSignals.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

namespace dashwatch::app {

void WatchShutdownRequests(QWidget& window, std::function<void()> shutDown) {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (application == nullptr) return;
  QObject::connect(application, &QGuiApplication::commitDataRequest, &window,
                   [&window, shutDown = std::move(shutDown)](QSessionManager&) {
                     window.close();
                     shutDown();
                   });
}

}  // namespace dashwatch::app
