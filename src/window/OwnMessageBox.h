#pragma once

#include <QString>

namespace dashwatch::window {

// The program's own modal message box: caption "Error" in the user's language, error icon,
// OK, always on top. Returns once it is closed.
void ShowOwnMessageBox(const QString& text);

}  // namespace dashwatch::window
