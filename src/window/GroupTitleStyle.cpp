#include "GroupTitleStyle.h"

#include <algorithm>

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace dashwatch::window {

namespace {

// Where the title begins, from the box's left edge: past the frame's rounded corner.
constexpr int kTitleIndent = 2;

}  // namespace

GroupTitleStyle::GroupTitleStyle(QStyle* base) : QProxyStyle(base) {}

QRect GroupTitleStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl subControl, const QWidget* widget) const {
  const QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || subControl != SC_GroupBoxLabel || box == nullptr ||
      (box->subControls & SC_GroupBoxCheckBox) || box->text.isEmpty() ||
      !(box->textAlignment & Qt::AlignLeft)) {
    return rect;
  }
  const int textWidth = TitleWidth(box->fontMetrics, box->text);
  const int boxRight = box->rect.right();
  if (rect.width() >= textWidth && rect.right() <= boxRight) return rect;  // it fits already
  const int left = std::min(rect.left(), box->rect.left() + kTitleIndent);
  return {left, rect.top(), std::min(textWidth, boxRight + 1 - left), rect.height()};
}

int GroupTitleStyle::TitleWidth(const QFontMetrics& metrics, const QString& title) const {
  // The window has a handful of titles; a language change brings as many new ones.
  constexpr std::size_t kKept = 16;
  for (const MeasuredTitle& known : measured_) {
    if (known.title == title && known.metrics == metrics) return known.width;
  }
  if (measured_.size() == kKept) measured_.erase(measured_.begin());
  measured_.push_back({title, metrics, metrics.size(Qt::TextShowMnemonic, title).width()});
  return measured_.back().width;
}

void UseApplicationStyle(const QString& baseStyleName) {
  QStyle* base = baseStyleName.isEmpty() ? nullptr : QStyleFactory::create(baseStyleName);
  QApplication::setStyle(new GroupTitleStyle(base));
}

}  // namespace dashwatch::window
