#include "FoundGames.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "KeyValues.h"
#include "SteamFiles.h"

namespace dashwatch::games {
namespace {

namespace fs = std::filesystem;

struct GameFacts {
  Game game;
  const char* steamApp;
  const char* executable;  // without ".exe"
};

constexpr GameFacts kGames[] = {
    {Game::Ets2, "227300", "eurotrucks2"},
    {Game::Ats, "270880", "amtrucks"},
};

bool IsFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

std::optional<FoundGame> GameOf(const GameFacts& facts, const fs::path& folder) {
  const std::string name = facts.executable;
  FoundGame found{facts.game, folder, IsFile(folder / "bin" / "linux_x64" / name),
                  IsFile(folder / "bin" / "win_x64" / (name + ".exe"))};
  if (!found.nativeBuild && !found.windowsBuild) return std::nullopt;
  return found;
}

// The installdir of a manifest, when it is one folder's name: a name with separators or
// "..", or a rooted one, would point outside steamapps/common.
std::optional<fs::path> InstallFolderName(const fs::path& manifest) {
  const KeyValuesParse parse = ParseKeyValues(ReadSmallFile(manifest));
  const std::optional<std::string> name = parse.root.ValueAt({"AppState", "installdir"});
  if (!name || name->empty() || *name == "." || *name == ".." ||
      name->find_first_of("/\\:") != std::string::npos) {
    return std::nullopt;
  }
  return PathFromUtf8(*name);
}

}  // namespace

std::optional<FoundGame> GameInFolder(const fs::path& folder) {
  for (const GameFacts& facts : kGames) {
    if (auto found = GameOf(facts, folder)) return found;
  }
  return std::nullopt;
}

std::vector<FoundGame> GamesInLibraries(const std::vector<fs::path>& libraries) {
  std::vector<FoundGame> games;
  std::vector<fs::path> keys;
  for (const fs::path& library : libraries) {
    const fs::path steamapps = library / "steamapps";
    for (const GameFacts& facts : kGames) {
      const auto manifest = "appmanifest_" + std::string(facts.steamApp) + ".acf";
      const std::optional<fs::path> name = InstallFolderName(steamapps / manifest);
      if (!name) continue;
      std::optional<FoundGame> found = GameOf(facts, steamapps / "common" / *name);
      if (!found) continue;
      fs::path key = SameFolderKey(found->folder);
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
      keys.push_back(std::move(key));
      games.push_back(std::move(*found));
    }
  }
  return games;
}

std::vector<FoundGame> FindInstalledGames(const SteamPlaces& places) {
  return GamesInLibraries(SteamLibraries(places));
}

}  // namespace dashwatch::games
