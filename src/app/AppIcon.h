#pragma once

#include <QIcon>

namespace dashwatch::app {

// The program's icon, a small speedometer drawn at every common size.
QIcon AppIcon();

}  // namespace dashwatch::app
