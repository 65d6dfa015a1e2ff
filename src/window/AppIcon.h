#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace dashwatch::window {

// The program's icon, a small speedometer drawn at every common size.
QIcon AppIcon();

// Paints the speedometer on a 64 x 64 grid; the painter's transform gives the real size.
// The window's icon and the icons installed for the desktop are all drawn by it.
void PaintSpeedometer(QPainter& painter);

// The speedometer at size x size pixels on a transparent background.
QImage SpeedometerImage(int size);

}  // namespace dashwatch::window
