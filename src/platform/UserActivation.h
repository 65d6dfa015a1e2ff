#pragma once

class QWidget;

namespace dashwatch::platform {

// Activates the window on the user's behalf, after the user started the program again. On
// X11 Qt's own request carries the time of the last event this program saw, which is older
// than the focus change to the program the user was in, so the X server or the window
// manager refuses it; this request says it comes from the user, as a taskbar's does.
// Elsewhere Qt's activation is enough and this does nothing.
void ActivateOnTheUsersBehalf(QWidget& window);

}  // namespace dashwatch::platform
