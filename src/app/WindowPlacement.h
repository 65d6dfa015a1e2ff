#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace dashwatch::app {

// How much of the window's top edge must lie on a screen for the user to grab it.
inline constexpr int kGrabbableWidth = 40;
inline constexpr int kGrabbableHeight = 20;

// Where the window opens: the saved position when the saved frame leaves at least a
// grabbable piece (kGrabbableWidth x kGrabbableHeight) of its top edge on one screen's
// available area, kept exactly; otherwise the top-left corner of the primary screen's
// available area. A position from a monitor that is gone would leave the window unreachable.
QPoint OpeningPosition(const QRect& savedFrame, const QList<QRect>& availableAreas,
                       const QRect& primaryArea);

// The screens as they are now: every screen's available area, and the primary one's.
QList<QRect> AvailableScreenAreas();
QRect PrimaryScreenArea();

}  // namespace dashwatch::app
