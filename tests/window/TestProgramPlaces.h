#pragma once

#include <filesystem>

#include <QCoreApplication>

#include "sound/SoundFiles.h"
#include "window/AboutLink.h"

namespace dashwatch::window::test {

// The places the program would hand the session and the window from the test program's own
// folder in the build tree: no installed sounds there, and the guide the build lays out
// beside it.
struct ProgramPlaces {
  sound::SoundFiles sounds;
  AboutLink aboutLink;
};

inline ProgramPlaces TestProgramPlaces() {
  const std::filesystem::path directory(QCoreApplication::applicationDirPath().toStdU16String());
  return {sound::SoundFiles(sound::InstalledSoundDirectory(directory)),
          ChooseAboutLink(QStringLiteral(DASHWATCH_MAKER_URL), DASHWATCH_MAKER_URL_SET,
                          GuideFile(directory))};
}

}  // namespace dashwatch::window::test
