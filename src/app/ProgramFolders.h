#pragma once

#include <filesystem>

#include "ProgramPlaces.h"

namespace dashwatch::app {

// The directory of the running executable.
std::filesystem::path ExecutableDirectory();

// The directory of Dashwatch.ini: beside the executable where that works, the user's
// configuration folder for an installed copy.
std::filesystem::path ProgramSettingsDirectory();

// The game plugin files this copy brings: beside the executable in the build tree, in
// ../lib/dashwatch for an installed Linux copy, in game-plugin\ for a Windows one.
std::filesystem::path CarriedPluginFile(const std::filesystem::path& executableDirectory,
                                        plugininstall::GameBuild build);

// This copy's sounds (data/ under the current directory, then the installed copy) and the
// About box's link of this build (the maker's page, or the guide beside the program).
ProgramPlaces PlacesOfThisCopy();

}  // namespace dashwatch::app
