#pragma once

namespace dashwatch::window {

// How every window of the program looks, set once for the whole application.
// Before the QApplication exists: the design's sizes stay pixels at 96 dpi.
void PrepareLookAttributes();
// With the QApplication running: the font substitutes, the style and the icon.
void UseApplicationLook();

}  // namespace dashwatch::window
