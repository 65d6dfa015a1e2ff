// SIGTERM, SIGINT and SIGHUP close the window through a self-pipe: the handler only writes
// one byte, which is async-signal-safe; the event loop reads it and closes the window.
#include "ShutdownSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

namespace dashwatch::app {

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

}  // namespace

void WatchShutdownRequests(QWidget& window, std::function<void()> /*shutDown*/) {
  int ends[2];
  if (!OpenPipe(ends)) return;  // the signals keep their default action: the program ends
  wakeWriteEnd = ends[1];
  auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, readEnd = ends[0]] {
    Drain(readEnd);
    window.close();
    // The same as the close button, and also when a box of the window is open: it is closed
    // and the message loop ends.
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = WriteWakeByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    ::sigaction(signalNumber, &action, nullptr);
  }
}

}  // namespace dashwatch::app
