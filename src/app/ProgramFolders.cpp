#include "ProgramFolders.h"

#include <QCoreApplication>

#include "settings/SettingsLocation.h"

namespace dashwatch::app {

std::filesystem::path ExecutableDirectory() {
  // UTF-16 into the path, so that a directory name outside ASCII survives on every system.
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
}

std::filesystem::path ProgramSettingsDirectory() {
  return settings::SettingsDirectory(ExecutableDirectory(), settings::UserSettingsDirectory());
}

std::filesystem::path GuideFile(const std::filesystem::path& executableDirectory) {
#ifdef _WIN32
  return executableDirectory / "README.txt";
#else
  return executableDirectory.parent_path() / "share" / "doc" / "dashwatch" / "README.md";
#endif
}

std::filesystem::path ProgramGuide() {
  return GuideFile(ExecutableDirectory());
}

sound::SoundFiles ProgramSoundFiles() {
  return sound::SoundFiles(sound::InstalledSoundDirectory(ExecutableDirectory()));
}

}  // namespace dashwatch::app
