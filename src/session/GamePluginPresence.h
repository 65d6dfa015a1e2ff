#pragma once

#include <string_view>

#include "games/SteamLibraries.h"

namespace dashwatch::session {

// Whether Dashwatch's plugin (a file that carries its version marker) is in the plugins
// folder of a build of a game found in these Steam libraries. Reads the disk: asked at Start,
// never in a cycle.
bool PluginInstalledInAGame(const games::SteamPlaces& steam);

// Whether the address names this machine ("http://localhost", "127.0.0.1", "[::1]"), where a
// plugin in the game would be the server.
bool AddressIsThisMachine(std::string_view address);

}  // namespace dashwatch::session
