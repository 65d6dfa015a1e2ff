#pragma once

#include "plugininstall/GamePluginFiles.h"
#include "sound/SoundFiles.h"
#include "window/AboutLink.h"

namespace dashwatch::app {

// What the program takes from the copy it runs in: where its sounds lie and the game plugin
// it installs (for the session), and what its About box links to (for the window).
struct ProgramPlaces {
  sound::SoundFiles sounds;
  window::AboutLink aboutLink;
  plugininstall::CarriedPlugins carriedPlugins;
};

}  // namespace dashwatch::app
