#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "SteamLibraries.h"

namespace dashwatch::games {

enum class Game { Ets2, Ats };

// An installed game: its folder and which of its builds are there.
struct FoundGame {
  Game game = Game::Ets2;
  std::filesystem::path folder;
  bool nativeBuild = false;   // bin/linux_x64/<name>
  bool windowsBuild = false;  // bin/win_x64/<name>.exe, as Windows or Proton runs it

  bool operator==(const FoundGame&) const = default;
};

// The game installed in the folder, told by its executables; nothing when neither build of
// either game is there.
std::optional<FoundGame> GameInFolder(const std::filesystem::path& folder);

// The games installed in the Steam libraries: for each library and game, the folder its
// steamapps/appmanifest_<app>.acf names (AppState.installdir under steamapps/common), when
// an executable is there. Each folder once, in the order of the libraries, ETS2 before ATS.
std::vector<FoundGame> GamesInLibraries(const std::vector<std::filesystem::path>& libraries);

// The games installed in this user's Steam libraries.
std::vector<FoundGame> FindInstalledGames(const SteamPlaces& places);

}  // namespace dashwatch::games
