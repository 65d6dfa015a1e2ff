#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace dashwatch::window {

// How much of the window's top edge must lie on a screen for the user to grab it.
inline constexpr int kGrabbableWidth = 40;
inline constexpr int kGrabbableHeight = 20;

// Where the window opens: the saved top-left corner when the frame of the given size leaves
// a grabbable piece (kGrabbableWidth x kGrabbableHeight) of its top edge on the screens'
// available areas, kept exactly; otherwise the top-left corner of the primary screen's
// available area. The piece may lie across screens that meet (side by side, or stacked top
// to bottom). A position from a monitor that is gone would leave the window unreachable.
// Any int is a valid position: a corrupt or hand-edited file can hold one near the limits.
QPoint OpeningPosition(QPoint savedTopLeft, QSize frameSize, const QList<QRect>& availableAreas,
                       const QRect& primaryArea);

// The screens as they are now: every screen's available area, and the primary one's.
QList<QRect> AvailableScreenAreas();
QRect PrimaryScreenArea();

}  // namespace dashwatch::window
