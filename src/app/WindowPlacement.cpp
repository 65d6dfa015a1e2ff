/*
 * Picks a window's opening position from its saved frame and plain screen rectangles; two helpers
 * read those rectangles from Qt.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace dashwatch::app {

QPoint OpeningPosition(const QRect& savedFrame, const QList<QRect>& availableAreas,
                       const QRect& primaryArea) {
  // The strip is exactly kGrabbableHeight high, so an area must hold its full height: at y = -1, a
  // screen starting at 0 keeps 19 rows and fails.
  const QRect topEdge(savedFrame.topLeft(), QSize(savedFrame.width(), kGrabbableHeight));
  for (const QRect& area : availableAreas) {
    const QRect reachable = topEdge.intersected(area);
    if (reachable.width() >= kGrabbableWidth && reachable.height() >= kGrabbableHeight) {
      return savedFrame.topLeft();
    }
  }
  // Without any screen there is nowhere better to go.
  return primaryArea.isValid() ? primaryArea.topLeft() : savedFrame.topLeft();
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    areas.append(screen->availableGeometry());
  }
  return areas;
}

QRect PrimaryScreenArea() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  // A default QRect is invalid, which OpeningPosition takes as having no primary screen.
  return primary != nullptr ? primary->availableGeometry() : QRect();
}

}  // namespace dashwatch::app
