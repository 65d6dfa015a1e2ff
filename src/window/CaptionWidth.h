#pragma once

class QPushButton;

namespace dashwatch::window {

// Widens a push button laid out by its layout to hold its caption whole between the style's
// margins: the style's own size hint comes out a few pixels short for some captions and faces.
void KeepCaptionWhole(QPushButton* button);

}  // namespace dashwatch::window
