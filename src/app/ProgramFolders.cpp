#include "ProgramFolders.h"

#include <optional>

#include <QCoreApplication>

#include "ExecutableDirectoryAlias.h"
#include "settings/SettingsLocation.h"

namespace dashwatch::app {

std::filesystem::path ExecutableDirectory() {
  // Looked up once: the alias holds a descriptor.
  static const std::optional<std::filesystem::path> alias = ExecutableDirectoryAlias();
  if (alias) return *alias;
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
