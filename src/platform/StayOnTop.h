#pragma once

class QWidget;

namespace dashwatch::platform {

// Keeps the always-on-top window above a game that runs in a borderless window. Such a game
// may make its own window topmost as well; when it takes the focus it then rises above us,
// so the window is put back on top whenever the program loses the focus. Nothing to do
// where the window system keeps always-on-top windows above the others by itself.
void KeepAboveOtherPrograms(QWidget& window);

}  // namespace dashwatch::platform
