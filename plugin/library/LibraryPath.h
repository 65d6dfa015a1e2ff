#pragma once

#include <filesystem>

namespace dashwatch::plugin {

// The file the plugin was loaded from (the library that holds this code), so that its
// settings file is found beside it whatever the game's working folder; empty if the system
// cannot tell.
std::filesystem::path ThisLibraryPath();

}  // namespace dashwatch::plugin
