/*
 * KeepAboveOtherPrograms does nothing here and leaves the widget as it is.
 */
#include "StayOnTop.h"

namespace dashwatch::app {

void KeepAboveOtherPrograms(QWidget&) {}

}  // namespace dashwatch::app
