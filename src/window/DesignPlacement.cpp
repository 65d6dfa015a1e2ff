#include "DesignPlacement.h"

#include <QPalette>

namespace dashwatch::window {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = Place(new QLabel(text, parent), name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name) {
  return Place(new QGroupBox(parent), name);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name) {
  return Place(new QLineEdit(parent), name);
}

void PaintTextBlack(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  widget->setPalette(palette);
}

}  // namespace dashwatch::window
