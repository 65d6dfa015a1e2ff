#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace dashwatch::window {

// Controls placed as the window's design places them: positions and sizes in pixels within
// the parent's client area, never rescaled, each under the design's object name, by which
// the layout tests find it.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

// A label of the design: its text at the top left of its place.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const QString& text);

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, int left, int top, int width,
                        int height);

// An edit box inside a group box of the design, at the design's inset.
QLineEdit* MakeEdit(QWidget* parent, const char* name, int width);

// The design's readouts are black whatever the desktop's colours.
void PaintTextBlack(QWidget* widget);

}  // namespace dashwatch::window
