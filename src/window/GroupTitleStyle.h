#pragma once

#include <vector>

#include <QFontMetrics>
#include <QProxyStyle>
#include <QString>

namespace dashwatch::window {

// Group box titles as the window's design draws them: from a small indent, exactly as wide
// as their text. Qt's Windows styles indent a title 8 px from each side of its box and
// count a blank after its text, which cuts the design's longest titles inside their
// specified boxes (the cruise speed's 15-character Japanese title in 170 px); a style that already
// draws them tighter keeps its own place.
class GroupTitleStyle final : public QProxyStyle {
 public:
  // Takes ownership of base; none: the application's default style.
  explicit GroupTitleStyle(QStyle* base = nullptr);

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget) const override;

 private:
  // The title's width, measured once for each title and font: a box repaints whenever a
  // readout inside it changes.
  int TitleWidth(const QFontMetrics& metrics, const QString& title) const;

  struct MeasuredTitle {
    QString title;
    QFontMetrics metrics;
    int width = 0;
  };
  mutable std::vector<MeasuredTitle> measured_;
};

// Makes the application's style the given one (by QStyleFactory name; empty: the platform's
// default) with the design's group box titles.
void UseApplicationStyle(const QString& baseStyleName = {});

}  // namespace dashwatch::window
