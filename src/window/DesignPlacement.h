#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "DesignGeometry.h"

namespace dashwatch::window {

// Controls placed as the window's design places them: positions and sizes in pixels within
// the parent's client area, never rescaled, each under the design's object name, by which
// the layout tests find it.
// Places come from the one table of the design (DesignGeometry).
template <typename Control>
Control* Place(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(DesignGeometry(name));
  return control;
}

// A label of the design: its text at the top left of its place.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = {});

QGroupBox* MakeGroupBox(QWidget* parent, const char* name);

// An edit box inside a group box of the design.
QLineEdit* MakeEdit(QWidget* parent, const char* name);

// The design's readouts are black whatever the desktop's colours.
void PaintTextBlack(QWidget* widget);

}  // namespace dashwatch::window
