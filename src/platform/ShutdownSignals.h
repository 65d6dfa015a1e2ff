#pragma once

#include <functional>

class QWidget;

namespace dashwatch::platform {

// Ends the program the way the window's close button does when the system asks it to end:
// at SIGTERM, SIGINT and SIGHUP on POSIX systems, when the session ends (log-off, shut-down)
// on Windows. On POSIX systems a box open at that moment is closed, also the one that
// reports a failed save after the loop has ended, so the program ends; a signal ignored at
// start stays ignored.
//
// On Windows the session's end is asked for first, and another program may still cancel
// it: `saveSettings` runs then, and the program goes on. Once the session does end, the
// process is ended right after it is told, before the message loop could return, so
// `shutDown` (the window's shutdown steps, which must tolerate a second call) runs at once.
// Call once, with the window built and before the message loop runs.
void WatchShutdownRequests(QWidget& window, std::function<void()> saveSettings,
                           std::function<void()> shutDown);

}  // namespace dashwatch::platform
