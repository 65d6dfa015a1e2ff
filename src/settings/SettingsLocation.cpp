#include "SettingsLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "QtPath.h"
#include "SettingsFile.h"
#include "TemporaryFileProbe.h"

namespace dashwatch::settings {

SettingsPlace ChooseSettingsPlace(bool installedCopy, bool fileBesideExecutable,
                                  bool executableDirectoryWritable, bool userDirectoryKnown) {
  if (!userDirectoryKnown) return SettingsPlace::ExecutableDirectory;
  if (installedCopy) return SettingsPlace::UserDirectory;
  if (fileBesideExecutable || executableDirectoryWritable) {
    return SettingsPlace::ExecutableDirectory;
  }
  return SettingsPlace::UserDirectory;
}

std::filesystem::path InstalledMarkerPath(const std::filesystem::path& executableDirectory) {
#ifdef _WIN32
  return executableDirectory / "Dashwatch.installed";
#else
  return executableDirectory.parent_path() / "share" / "dashwatch" / "Dashwatch.installed";
#endif
}

std::filesystem::path SettingsDirectory(const std::filesystem::path& executableDirectory,
                                        const std::filesystem::path& userDirectory) {
  const bool installed = QFileInfo::exists(ToQtPath(InstalledMarkerPath(executableDirectory)));
  const bool besideExecutable =
      !installed && QFileInfo::exists(ToQtPath(SettingsFilePath(executableDirectory)));
  // An installed copy never tries its own folder, and with the file there nothing is tried
  // either: a portable copy runs as it always did.
  const bool writable = !installed && !besideExecutable && CanCreateFileIn(executableDirectory);
  if (ChooseSettingsPlace(installed, besideExecutable, writable, !userDirectory.empty()) ==
      SettingsPlace::ExecutableDirectory) {
    return executableDirectory;
  }
  QDir().mkpath(ToQtPath(userDirectory));
  return userDirectory;
}

bool CanCreateFileIn(const std::filesystem::path& directory) {
  // What a save there will do first.
  return TakesTemporaryFiles(directory);
}

std::filesystem::path UserSettingsDirectory() {
#ifdef _WIN32
  // Qt's configuration locations on Windows are the local AppData folder; settings follow
  // the user from machine to machine in the roaming one, which Qt calls AppDataLocation.
  constexpr auto kLocation = QStandardPaths::AppDataLocation;
#else
  constexpr auto kLocation = QStandardPaths::AppConfigLocation;
#endif
  const QString folder = QStandardPaths::writableLocation(kLocation);
  if (folder.isEmpty()) return {};
  return std::filesystem::path(QDir::toNativeSeparators(folder).toStdU16String());
}

}  // namespace dashwatch::settings
