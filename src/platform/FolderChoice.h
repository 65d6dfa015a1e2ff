#pragma once

#include <QString>

class QWidget;

namespace dashwatch::platform {

// Asks the user for a folder in the system's own folder picker, modal to parent's window;
// empty when the user cancels or no picker can be had.
QString ChooseExistingFolder(QWidget* parent, const QString& title);

}  // namespace dashwatch::platform
