#pragma once

#include <functional>

class QWidget;

namespace dashwatch::app {

// Ends the program the way the window's close button does when the system asks it to end:
// at SIGTERM, SIGINT and SIGHUP on POSIX systems, when the session ends (log-off, shut-down)
// on Windows. There the process is ended right after the session's end is announced, so
// `shutDown` (the window's shutdown steps, which must tolerate a second call) runs at once
// as well. A box open at that moment is closed, also the one that reports a failed save after
// the loop has ended, so the program ends. A signal ignored at start stays ignored. Call
// once, with the window built and before the message loop runs.
void WatchShutdownRequests(QWidget& window, std::function<void()> shutDown);

}  // namespace dashwatch::app
