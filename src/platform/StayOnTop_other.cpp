#include "StayOnTop.h"

namespace dashwatch::platform {

void KeepAboveOtherPrograms(QWidget&) {}

}  // namespace dashwatch::platform
