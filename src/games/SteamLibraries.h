#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace dashwatch::games {

// Where this user's Steam may live: the home folder (its Linux installs: native, Flatpak,
// Snap) and the folders the Windows registry names. Either may be empty.
struct SteamPlaces {
  std::filesystem::path home;
  std::vector<std::filesystem::path> registryFolders;
};

// This user's places: $HOME on Linux; on Windows the registry's SteamPath (HKCU) and
// InstallPath (HKLM, the 32-bit view). Lives in the platform file.
SteamPlaces SteamPlacesOfThisUser();

// The Steam folders among the places that exist, each once (two names of one folder, as
// ~/.steam/steam is of ~/.local/share/Steam, count once), in the order of the places.
std::vector<std::filesystem::path> SteamRoots(const SteamPlaces& places);

// The library folders a steamapps/libraryfolders.vdf names, in either of its formats:
// "libraryfolders" { "0" { "path" "..." } ... } or the older
// "LibraryFolders" { "1" "D:\\SteamLibrary" ... }. Read as UTF-8; what a malformed file had
// before its fault counts.
std::vector<std::filesystem::path> LibrariesNamedIn(std::string_view libraryFoldersText);

// Every Steam library of the places: each root and the folders its libraryfolders.vdf names,
// each once, those that exist only.
std::vector<std::filesystem::path> SteamLibraries(const SteamPlaces& places);

}  // namespace dashwatch::games
