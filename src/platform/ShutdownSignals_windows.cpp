// The end of a Windows session comes in two steps. WM_QUERYENDSESSION asks whether it may
// end (Qt announces it with commitDataRequest): the settings are saved then, and the
// program runs on, since another program may still cancel the log-off. WM_ENDSESSION with
// its flag set says the session does end: the process is ended soon after, before the
// message loop could return, so the shutdown steps run there.
#include "ShutdownSignals.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

namespace dashwatch::platform {

namespace {

class SessionEndFilter : public QAbstractNativeEventFilter {
 public:
  explicit SessionEndFilter(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    const auto* msg = static_cast<const MSG*>(message);
    if (eventType == "windows_generic_MSG" && msg->message == WM_ENDSESSION &&
        msg->wParam != FALSE) {
      onEnd_();  // Qt's own handling of the message follows
    }
    return false;
  }

 private:
  std::function<void()> onEnd_;
};

}  // namespace

void WatchShutdownRequests(QWidget& window, std::function<void()> saveSettings,
                           std::function<void()> shutDown) {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (application == nullptr) return;
  QObject::connect(application, &QGuiApplication::commitDataRequest, &window,
                   [saveSettings = std::move(saveSettings)](QSessionManager&) { saveSettings(); });
  // Every top-level window hears WM_ENDSESSION; the shutdown steps run once.
  auto* filter = new SessionEndFilter([&window, shutDown = std::move(shutDown)] {
    window.close();
    shutDown();
  });
  application->installNativeEventFilter(filter);
  QObject::connect(&window, &QObject::destroyed, [filter] { delete filter; });
}

}  // namespace dashwatch::platform
