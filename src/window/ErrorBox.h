#pragma once

#include <exception>

#include <QString>

namespace dashwatch::window {

// The text the error box shows for an error: the innermost non-empty message of a chain of
// nested exceptions (empty for an exception that is not a std::exception), with "." appended
// when its last character's code is above that of ".".
QString ErrorBoxText(std::exception_ptr error);

// The application's title: the executable's file name up to its first ".", every letter
// after the first in lower case.
QString ApplicationTitle(const QString& executableFileName);

// Shows the error in the application's error box (caption: the title of the running
// executable, error icon, OK) and returns once it is closed.
void ShowErrorBox(std::exception_ptr error);

}  // namespace dashwatch::window
