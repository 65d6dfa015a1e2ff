#pragma once

class QWidget;

namespace dashwatch::window {

// Brings the window to the user: restored if minimised, shown, raised and given the focus.
void BringToFront(QWidget& window);

}  // namespace dashwatch::window
