#pragma once

#include "AboutLink.h"
#include "sound/SoundFiles.h"

namespace dashwatch::window {

// What the window takes from the copy of the program it runs in: where its sounds lie and
// what its About box links to.
struct ProgramPlaces {
  sound::SoundFiles sounds;
  AboutLink aboutLink;
};

}  // namespace dashwatch::window
