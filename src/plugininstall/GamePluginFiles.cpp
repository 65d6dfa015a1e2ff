/*
 * Goes through the builds a found game has and reads, installs or removes the plugin file of each.
 * BuildsOf chooses the builds and PluginFileIn the place of the file, so PluginsOf, InstallInGame
 * and RemoveFromGame agree on both. ReadCarriedPlugins has to come first: its result holds the
 * versions to compare with and the files to install from.
 */
#include "plugininstall/GamePluginFiles.h"

#include <algorithm>

namespace dashwatch::plugininstall {

const char* PluginFileName(GameBuild build) {
  return build == GameBuild::Native ? "dashwatch-telemetry.so" : "dashwatch-telemetry.dll";
}

std::filesystem::path PluginFileIn(const std::filesystem::path& gameFolder, GameBuild build) {
  const char* platform = build == GameBuild::Native ? "linux_x64" : "win_x64";
  return gameFolder / "bin" / platform / "plugins" / PluginFileName(build);
}

namespace {

// A file without a readable marked version gives an empty path, which InstallInGame takes as
// nothing to install.
CarriedPlugin ReadCarried(const std::filesystem::path& file) {
  std::optional<std::string> version = MarkedVersionOf(file);
  if (!version) return {};
  return {file, std::move(*version)};
}

}  // namespace

CarriedPlugins ReadCarriedPlugins(const std::filesystem::path& native,
                                  const std::filesystem::path& windows) {
  return {ReadCarried(native), ReadCarried(windows)};
}

std::vector<GameBuild> BuildsOf(const games::FoundGame& game) {
  std::vector<GameBuild> builds;
  if (game.nativeBuild) builds.push_back(GameBuild::Native);
  if (game.windowsBuild) builds.push_back(GameBuild::Windows);
  return builds;
}

std::vector<BuildPlugin> PluginsOf(const games::FoundGame& game, const CarriedPlugins& carried) {
  std::vector<BuildPlugin> plugins;
  for (const GameBuild build : BuildsOf(game)) {
    BuildPlugin plugin{build, PluginFileIn(game.folder, build), PluginState::NotInstalled, {}, {}};
    plugin.carriedVersion = carried.For(build).version;
    PluginFileReading installed = ReadPluginFile(plugin.file);
    // StateOf reads the installed version, so it must run before that string is moved out below.
    plugin.state = StateOf(installed, plugin.carriedVersion);
    plugin.installedVersion = std::move(installed.version);
    plugins.push_back(std::move(plugin));
  }
  return plugins;
}

std::vector<BuildOutcome> InstallInGame(const games::FoundGame& game, const CarriedPlugins& carried,
                                        const std::vector<GameBuild>& replaceForeignIn) {
  std::vector<BuildOutcome> outcomes;
  for (const GameBuild build : BuildsOf(game)) {
    const std::filesystem::path& source = carried.For(build).file;
    if (source.empty()) {
      // Told as a carried file that is no plugin: this copy of Dashwatch lacks it.
      outcomes.push_back({build, {InstallResult::NotAPlugin, PluginFileName(build)}});
      continue;
    }
    // Consent counts per build: with only Windows listed, the native build still gets false.
    const bool replaceForeign = std::find(replaceForeignIn.begin(), replaceForeignIn.end(),
                                          build) != replaceForeignIn.end();
    // Install is given the plugins folder, so the file name is cut off again:
    // bin/win_x64/plugins/dashwatch-telemetry.dll becomes bin/win_x64/plugins.
    outcomes.push_back(
        {build, Install(source, PluginFileIn(game.folder, build).parent_path(), replaceForeign)});
  }
  return outcomes;
}

// Needs no carried files, so it also works for a build this copy brings no plugin for.
std::vector<BuildOutcome> RemoveFromGame(const games::FoundGame& game) {
  std::vector<BuildOutcome> outcomes;
  for (const GameBuild build : BuildsOf(game)) {
    outcomes.push_back({build, Remove(PluginFileIn(game.folder, build))});
  }
  return outcomes;
}

}  // namespace dashwatch::plugininstall
