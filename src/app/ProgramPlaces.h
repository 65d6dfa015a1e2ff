#pragma once

#include "sound/SoundFiles.h"
#include "window/AboutLink.h"

namespace dashwatch::app {

// What the program takes from the copy it runs in: where its sounds lie (for the session)
// and what its About box links to (for the window).
struct ProgramPlaces {
  sound::SoundFiles sounds;
  window::AboutLink aboutLink;
};

}  // namespace dashwatch::app
