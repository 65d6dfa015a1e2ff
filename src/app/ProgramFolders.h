#pragma once

#include <filesystem>

#include "sound/SoundFiles.h"

namespace dashwatch::app {

// The directory of the running executable.
std::filesystem::path ExecutableDirectory();

// The directory of Dashwatch.ini: beside the executable where that works, the user's
// configuration folder for an installed copy.
std::filesystem::path ProgramSettingsDirectory();

// The sounds: data/ under the current directory, then the installed copy.
sound::SoundFiles ProgramSoundFiles();

// The guide that ships with the program: README.txt beside Dashwatch.exe on Windows,
// <prefix>/share/doc/dashwatch/README.md for <prefix>/bin/Dashwatch elsewhere (the build
// tree lays it out the same way).
std::filesystem::path GuideFile(const std::filesystem::path& executableDirectory);
std::filesystem::path ProgramGuide();

}  // namespace dashwatch::app
