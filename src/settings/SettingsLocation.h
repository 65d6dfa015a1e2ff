#pragma once

#include <filesystem>

namespace dashwatch::settings {

// Where the settings file lives.
enum class SettingsPlace {
  // Beside the executable: a portable copy, and every copy in a folder its user can write.
  ExecutableDirectory,
  // The user's configuration folder: a copy installed where its user cannot write.
  UserDirectory,
};

// A copy that a package installed keeps its settings in the user's folder whenever the
// system names one, whatever its own folder holds or allows: a run with the rights to write
// there (as administrator, or on a system where Program Files is writable) must not move the
// settings. Every other copy keeps the portable rule: the file beside the executable wins
// whenever it is there, even when it then refuses to be written (the user learns so from the
// error box instead of losing the file's values silently), and whenever the folder takes a
// new file; only otherwise, and only when the user's folder is known, do the settings live in
// the user's folder.
SettingsPlace ChooseSettingsPlace(bool installedCopy, bool fileBesideExecutable,
                                  bool executableDirectoryWritable, bool userDirectoryKnown);

// The file that the installer or the Linux install lays down to mark its copy as installed:
// Dashwatch.installed beside Dashwatch.exe on Windows, <prefix>/share/dashwatch/
// Dashwatch.installed for <prefix>/bin/Dashwatch elsewhere. Copies made any other way (the
// portable zip, a build folder, a copy by hand) have none.
std::filesystem::path InstalledMarkerPath(const std::filesystem::path& executableDirectory);

// The directory whose Dashwatch.ini holds the settings of a program in executableDirectory
// (userDirectory empty: not known). The user's folder is created when it is chosen; where
// that fails, writing the file fails and says so.
std::filesystem::path SettingsDirectory(const std::filesystem::path& executableDirectory,
                                        const std::filesystem::path& userDirectory);

// Whether a new file can be created in the directory and removed again; tried for real,
// leaving nothing behind (TakesTemporaryFiles).
bool CanCreateFileIn(const std::filesystem::path& directory);

// The user's configuration folder of the application as QCoreApplication names it:
// ~/.config/<name> on Linux ($XDG_CONFIG_HOME honoured), %APPDATA%\<name> (the roaming
// folder) on Windows; with an organization name set, that adds a level. Empty when the
// system has none.
std::filesystem::path UserSettingsDirectory();

}  // namespace dashwatch::settings
