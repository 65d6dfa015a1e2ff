#include "AppIcon.h"

#include <QPainter>
#include <QPixmap>

namespace dashwatch::window {

void PaintSpeedometer(QPainter& painter) {
  painter.setPen(QPen(QColor(40, 40, 48), 3));
  painter.setBrush(QColor(24, 28, 36));
  painter.drawEllipse(QRectF(3, 3, 58, 58));

  // The scale: an arc from lower left over the top to lower right, with ticks.
  painter.setPen(QPen(QColor(230, 230, 230), 4, Qt::SolidLine, Qt::FlatCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(12, 12, 40, 40), -45 * 16, 270 * 16);
  painter.setPen(QPen(QColor(220, 60, 40), 4, Qt::SolidLine, Qt::FlatCap));
  painter.drawArc(QRectF(12, 12, 40, 40), -45 * 16, 60 * 16);

  painter.translate(32, 32);
  painter.setPen(QPen(QColor(255, 200, 40), 4, Qt::SolidLine, Qt::RoundCap));
  painter.rotate(30);
  painter.drawLine(QPointF(0, 0), QPointF(0, -20));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 200, 40));
  painter.drawEllipse(QPointF(0, 0), 5, 5);
}

QImage SpeedometerImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);
  PaintSpeedometer(painter);
  return image;
}

QIcon AppIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 256}) {
    icon.addPixmap(QPixmap::fromImage(SpeedometerImage(size)));
  }
  return icon;
}

}  // namespace dashwatch::window
