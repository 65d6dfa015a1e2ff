#include "WindowPlacement.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QGuiApplication>
#include <QScreen>

namespace dashwatch::window {

namespace {

// Spans in 64 bits, end excluded: no sum of two ints overflows them.
struct Span {
  std::int64_t begin = 0;
  std::int64_t end = 0;
};

Span Columns(const QRect& area) {
  return {area.x(), std::int64_t{area.x()} + area.width()};
}

Span Rows(const QRect& area) {
  return {area.y(), std::int64_t{area.y()} + area.height()};
}

// Whether the screens' rows over the columns [begin, end) cover the rows wanted, together.
bool RowsCovered(const QList<QRect>& areas, Span columns, Span wanted) {
  std::vector<Span> rows;
  for (const QRect& area : areas) {
    const Span c = Columns(area);
    if (c.begin <= columns.begin && columns.end <= c.end) rows.push_back(Rows(area));
  }
  std::sort(rows.begin(), rows.end(), [](Span a, Span b) { return a.begin < b.begin; });
  std::int64_t coveredTo = wanted.begin;
  for (const Span& r : rows) {
    if (r.begin > coveredTo) break;
    coveredTo = std::max(coveredTo, r.end);
  }
  return coveredTo >= wanted.end;
}

}  // namespace

QPoint OpeningPosition(QPoint savedTopLeft, QSize frameSize, const QList<QRect>& availableAreas,
                       const QRect& primaryArea) {
  const Span stripColumns{savedTopLeft.x(), std::int64_t{savedTopLeft.x()} + frameSize.width()};
  const Span stripRows{savedTopLeft.y(), std::int64_t{savedTopLeft.y()} + kGrabbableHeight};
  // The strip's columns cut where any screen begins or ends; a run of cut pieces whose rows
  // the screens cover makes a grabbable piece once it is wide enough.
  std::vector<std::int64_t> cuts = {stripColumns.begin, stripColumns.end};
  for (const QRect& area : availableAreas) {
    for (const std::int64_t edge : {Columns(area).begin, Columns(area).end}) {
      if (stripColumns.begin < edge && edge < stripColumns.end) cuts.push_back(edge);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  std::int64_t run = 0;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const Span piece{cuts[i], cuts[i + 1]};
    run = RowsCovered(availableAreas, piece, stripRows) ? run + (piece.end - piece.begin) : 0;
    if (run >= kGrabbableWidth) return savedTopLeft;
  }
  // Without any screen there is nowhere better to go.
  return primaryArea.isValid() ? primaryArea.topLeft() : savedTopLeft;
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
  return primary != nullptr ? primary->availableGeometry() : QRect();
}

}  // namespace dashwatch::window
