#pragma once

namespace dashwatch::app {

// Settings that must be made before the QApplication exists: sizes stay pixels at 96 dpi.
void PrepareApplicationAttributes();

// Settings of a running QApplication: the application's name, font substitutes and the icon.
void PrepareApplication();

// The whole program: builds the window from its settings file (beside the executable, or in
// the user's configuration folder for an installed copy), runs the message loop, shuts down.
// Gives the exit code: 0, or 1 when the cue buffer could not be allocated. Start-up errors
// are shown in the error box and give 0 with no window shown.
int RunApplication(int& argc, char** argv);

}  // namespace dashwatch::app
