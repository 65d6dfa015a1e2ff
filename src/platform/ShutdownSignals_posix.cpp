// SIGTERM, SIGINT and SIGHUP close the window through a self-pipe: the handler only writes
// one byte, which is async-signal-safe; the event loop reads it and closes the window.
// A signal that was ignored when the program started stays ignored, as for every program
// that catches signals: `nohup` and a shell's background jobs rely on it.
#include "ShutdownSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

namespace dashwatch::platform {

namespace {

int wakeWriteEnd = -1;

extern "C" void WriteWakeByte(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up: the byte may be dropped.
  [[maybe_unused]] const auto written = ::write(wakeWriteEnd, &byte, 1);
  errno = savedErrno;
}

bool OpenPipe(int ends[2]) {
  if (::pipe(ends) != 0) return false;
  for (int i = 0; i < 2; ++i) {
    ::fcntl(ends[i], F_SETFD, FD_CLOEXEC);
    ::fcntl(ends[i], F_SETFL, ::fcntl(ends[i], F_GETFL) | O_NONBLOCK);
  }
  return true;
}

void Drain(int readEnd) {
  char bytes[64];
  while (::read(readEnd, bytes, sizeof bytes) > 0) {
  }
}

bool IgnoredAtStart(int signalNumber) {
  struct sigaction current {};
  return ::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// Closes the boxes that are open (a box of the window, or the box that reports a failed save
// after the message loop has ended): each returns from its own loop, so the end goes on.
void CloseOpenBoxes() {
  while (QWidget* box = QApplication::activeModalWidget()) {
    if (!box->close()) break;
  }
}

}  // namespace

void WatchShutdownRequests(QWidget& window, std::function<void()> /*saveSettings*/,
                           std::function<void()> /*shutDown*/) {
  int ends[2];
  if (!OpenPipe(ends)) return;  // the signals keep their default action: the program ends
  wakeWriteEnd = ends[1];
  auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, readEnd = ends[0]] {
    Drain(readEnd);
    CloseOpenBoxes();
    // The same as the close button. After the message loop has ended both do nothing.
    window.close();
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = WriteWakeByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    if (!IgnoredAtStart(signalNumber)) ::sigaction(signalNumber, &action, nullptr);
  }
}

}  // namespace dashwatch::platform
