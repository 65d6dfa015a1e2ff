#include "DesignPlacement.h"

#include <QPalette>

namespace dashwatch::window {

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QString& text) {
  auto* label = Place(new QLabel(text, parent), name, left, top, width, height);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, int left, int top, int width,
                        int height) {
  return Place(new QGroupBox(parent), name, left, top, width, height);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int width) {
  return Place(new QLineEdit(parent), name, 11, 16, width, 21);
}

void PaintTextBlack(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  widget->setPalette(palette);
}

}  // namespace dashwatch::window
