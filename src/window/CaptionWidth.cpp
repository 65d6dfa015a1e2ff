/*
 * Raises a button's minimum width to fit its present caption and font, so a later change of either
 * needs another call.
 */
#include "CaptionWidth.h"

#include <algorithm>

#include <QPushButton>
#include <QStyle>

namespace dashwatch::window {

void KeepCaptionWhole(QPushButton* button) {
  const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
  const int caption = button->fontMetrics().horizontalAdvance(button->text()) + margins;
  button->setMinimumWidth(std::max(caption, button->sizeHint().width()));
}

}  // namespace dashwatch::window
