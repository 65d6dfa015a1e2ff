#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/FoundGames.h"

// Steam's files as the games' search reads them, written into a test's own folders: a library
// with games installed in it, the file that names the other libraries, and plugin files that
// carry Dashwatch's version marker.
namespace dashwatch::testsupport {

// Writes the file, making its folder first.
inline void WriteTestFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadTestFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of a plugin file of that version: the marker as the plugin carries it, after the
// text given (which tells two files of one version apart).
inline std::string FakePluginBytes(const std::string& version, const std::string& before = "") {
  return before + "DASHWATCH-TELEMETRY-PLUGIN-VERSION:" + version + std::string(1, '\0');
}

// The game's builds to write: bin/linux_x64/<name> and bin/win_x64/<name>.exe.
struct FakeBuilds {
  bool native = true;
  bool windows = false;
};

// The game's executable name and, in Steam's libraries, its app number and folder.
struct FakeGameNames {
  std::string app;
  std::string folder;
  std::string executable;
};

inline FakeGameNames NamesOf(games::Game game) {
  if (game == games::Game::Ets2) return {"227300", "Euro Truck Simulator 2", "eurotrucks2"};
  return {"270880", "American Truck Simulator", "amtrucks"};
}

// The game's executables in its folder, one for each build asked for.
inline void WriteFakeGame(const std::filesystem::path& folder, games::Game game,
                          FakeBuilds builds) {
  const std::string executable = NamesOf(game).executable;
  if (builds.native) WriteTestFile(folder / "bin/linux_x64" / executable, "a game");
  if (builds.windows) WriteTestFile(folder / "bin/win_x64" / (executable + ".exe"), "a game");
}

// Installs the game into the library as Steam does: its manifest in steamapps/ names its
// folder under steamapps/common/, which holds the builds asked for. Gives the folder.
inline std::filesystem::path InstallFakeGame(const std::filesystem::path& library, games::Game game,
                                             FakeBuilds builds) {
  const FakeGameNames names = NamesOf(game);
  WriteTestFile(library / "steamapps" / ("appmanifest_" + names.app + ".acf"),
                "\"AppState\"\n{\n\t\"appid\"\t\t\"" + names.app + "\"\n\t\"installdir\"\t\t\"" +
                    names.folder + "\"\n}\n");
  const std::filesystem::path folder = library / "steamapps" / "common" / names.folder;
  WriteFakeGame(folder, game, builds);
  return folder;
}

// The Steam root's steamapps/libraryfolders.vdf, naming the root and these libraries.
inline void WriteLibraryFolders(const std::filesystem::path& root,
                                const std::vector<std::filesystem::path>& libraries) {
  std::string text = "\"libraryfolders\"\n{\n";
  int number = 0;
  std::vector<std::filesystem::path> all{root};
  all.insert(all.end(), libraries.begin(), libraries.end());
  for (const std::filesystem::path& library : all) {
    const std::u8string path = library.generic_u8string();
    text += "\t\"" + std::to_string(number++) + "\"\n\t{\n\t\t\"path\"\t\t\"" +
            std::string(path.begin(), path.end()) + "\"\n\t}\n";
  }
  WriteTestFile(root / "steamapps/libraryfolders.vdf", text + "}\n");
}

}  // namespace dashwatch::testsupport
