#include "AppIcon.h"

#include <QPainter>
#include <QPixmap>

namespace dashwatch::app {

namespace {

QPixmap DrawSpeedometer(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);  // drawn on a 64 x 64 grid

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
  return pixmap;
}

}  // namespace

QIcon AppIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 256}) {
    icon.addPixmap(DrawSpeedometer(size));
  }
  return icon;
}

}  // namespace dashwatch::app
