/*
 * Derives the places of this copy's settings, sounds, guide and game plugins from the executable's
 * directory. PlacesOfThisCopy asks for that directory once and hands it to each lookup. Without an
 * alias the directory comes from Qt, which needs a QCoreApplication to exist first.
 */
#include "ProgramFolders.h"

#include <optional>

#include <QCoreApplication>

#include "platform/ExecutableDirectoryAlias.h"
#include "settings/SettingsLocation.h"

namespace dashwatch::app {

std::filesystem::path ExecutableDirectory() {
  // Looked up once: the alias holds a descriptor.
  static const std::optional<std::filesystem::path> alias = platform::ExecutableDirectoryAlias();
  if (alias) return *alias;
  // UTF-16 into the path, so that a directory name outside ASCII survives on every system.
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
}

std::filesystem::path ProgramSettingsDirectory() {
  return settings::SettingsDirectory(ExecutableDirectory(), settings::UserSettingsDirectory());
}

std::filesystem::path CarriedPluginFile(const std::filesystem::path& executableDirectory,
                                        plugininstall::GameBuild build) {
  const char* name = plugininstall::PluginFileName(build);
  // The first folder that has the file wins. From /opt/d/bin the second candidate is
  // /opt/d/bin/../lib/dashwatch, and the path given back is normalized to start with
  // /opt/d/lib/dashwatch.
  for (const std::filesystem::path& folder :
       {executableDirectory, executableDirectory / ".." / "lib" / "dashwatch",
        executableDirectory / "game-plugin"}) {
    // With an error code, a folder that is missing or cannot be examined counts as no match
    // instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / name, error))
      return (folder / name).lexically_normal();
  }
  // An empty path means that no folder has the file; PlacesOfThisCopy passes it on unchecked.
  return {};
}

ProgramPlaces PlacesOfThisCopy() {
  using plugininstall::GameBuild;
  const std::filesystem::path directory = ExecutableDirectory();
  return {sound::SoundFiles(sound::InstalledSoundDirectory(directory)),
          window::ChooseAboutLink(QStringLiteral(DASHWATCH_MAKER_URL), DASHWATCH_MAKER_URL_SET,
                                  window::GuideFile(directory)),
          plugininstall::ReadCarriedPlugins(CarriedPluginFile(directory, GameBuild::Native),
                                            CarriedPluginFile(directory, GameBuild::Windows))};
}

}  // namespace dashwatch::app
