#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "games/FoundGames.h"
#include "plugininstall/PluginFile.h"
#include "plugininstall/PluginInstaller.h"

namespace dashwatch::plugininstall {

// The two builds of a game, each with its own plugins folder and plugin file.
enum class GameBuild { Native, Windows };

// A plugin file this copy of Dashwatch brings, with the version it carries.
struct CarriedPlugin {
  std::filesystem::path file;  // empty where Dashwatch brings none (a Windows copy has no .so)
  std::string version;

  bool operator==(const CarriedPlugin&) const = default;
};

// The plugin files this copy of Dashwatch brings, one per build.
struct CarriedPlugins {
  CarriedPlugin native;   // dashwatch-telemetry.so
  CarriedPlugin windows;  // dashwatch-telemetry.dll

  const CarriedPlugin& For(GameBuild build) const {
    return build == GameBuild::Native ? native : windows;
  }
  bool operator==(const CarriedPlugins&) const = default;
};

// The files given, read for their versions; a file that is missing or no plugin of ours is
// left out (an empty path). Never throws.
CarriedPlugins ReadCarriedPlugins(const std::filesystem::path& native,
                                  const std::filesystem::path& windows);

// What one build of a game holds in its plugins folder.
struct BuildPlugin {
  GameBuild build = GameBuild::Native;
  std::filesystem::path file;  // bin/linux_x64/plugins/dashwatch-telemetry.so, ...
  PluginState state = PluginState::NotInstalled;
  std::string installedVersion;  // ours: the version in the game's folder
  std::string carriedVersion;    // the version Dashwatch would install; empty if it has none

  bool operator==(const BuildPlugin&) const = default;
};

// The plugin file's name and its place in a game folder, for each build.
const char* PluginFileName(GameBuild build);
std::filesystem::path PluginFileIn(const std::filesystem::path& gameFolder, GameBuild build);

// The builds the game has, native first.
std::vector<GameBuild> BuildsOf(const games::FoundGame& game);

// Each build's plugin as it stands. Reads the files; never throws.
std::vector<BuildPlugin> PluginsOf(const games::FoundGame& game, const CarriedPlugins& carried);

struct BuildOutcome {
  GameBuild build = GameBuild::Native;
  InstallOutcome outcome;
};

// Installs (or updates) the carried plugin of each of the game's builds; a build whose file
// Dashwatch does not carry is told NotAPlugin with that file's name. A file not ours (or
// unreadable) is replaced only in the builds named in replaceForeignIn, those the user was
// asked about. Never throws.
std::vector<BuildOutcome> InstallInGame(const games::FoundGame& game, const CarriedPlugins& carried,
                                        const std::vector<GameBuild>& replaceForeignIn = {});

// Removes Dashwatch's plugin from each of the game's builds, never another file. Never throws.
std::vector<BuildOutcome> RemoveFromGame(const games::FoundGame& game);

}  // namespace dashwatch::plugininstall
