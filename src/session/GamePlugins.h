#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <QObject>

#include "LiveSettings.h"
#include "games/FoundGames.h"
#include "games/SteamLibraries.h"
#include "plugininstall/GamePluginFiles.h"

namespace dashwatch::session {

// A game on this computer and what each of its builds holds in its plugins folder.
struct GameEntry {
  games::FoundGame game;
  std::vector<plugininstall::BuildPlugin> plugins;

  bool operator==(const GameEntry&) const = default;
};

// The games found in the user's Steam libraries, and the one in the folder chosen by hand
// (kept in the settings), with Dashwatch's plugin in each: what the preferences show and
// change, and what tells a game that is not running from a server that is missing. Reads the
// disk only when asked to (Refresh, and each change it makes), never in a cycle.
class GamePlugins final : public QObject {
  Q_OBJECT

 public:
  GamePlugins(LiveSettings& settings, games::SteamPlaces steam,
              plugininstall::CarriedPlugins carried, QObject* parent = nullptr);

  // Looks for the games and their plugins again; `gamesChanged` follows.
  void Refresh();
  // As found by the last look: Steam's games in the order of the libraries, then the
  // folder chosen by hand unless Steam's list has it.
  const std::vector<GameEntry>& Games() const { return games_; }
  const plugininstall::CarriedPlugins& Carried() const { return carried_; }
  // Whether a build of a game found holds a plugin file of Dashwatch's, of any version.
  bool OursInstalled() const;

  // Installs or updates the plugin in each build of the game in `gameFolder` (one of
  // Games()), replacing a file not ours only in the builds named, or removes it; then looks
  // again. An unknown folder does nothing.
  std::vector<plugininstall::BuildOutcome> Install(
      const std::filesystem::path& gameFolder,
      const std::vector<plugininstall::GameBuild>& replaceForeignIn = {});
  std::vector<plugininstall::BuildOutcome> Remove(const std::filesystem::path& gameFolder);

  // The game in a folder the user picked; when there is one, it replaces the one chosen
  // before, the settings keep it (unless its name cannot stand in the settings file: then for
  // this run only) and the games are looked for again. Nothing when the folder holds neither
  // game: the choice stays as it was.
  std::optional<games::FoundGame> ChooseFolder(const std::filesystem::path& folder);

 signals:
  void gamesChanged();

 private:
  const GameEntry* Find(const std::filesystem::path& gameFolder) const;
  std::vector<games::FoundGame> LookForGames() const;

  LiveSettings& settings_;
  games::SteamPlaces steam_;
  plugininstall::CarriedPlugins carried_;
  std::filesystem::path chosen_;  // the game's folder chosen by hand; empty when none
  std::vector<GameEntry> games_;
};

// Whether the address names this machine ("http://localhost", "127.0.0.1", "[::1]"), where a
// plugin in the game would be the server.
bool AddressIsThisMachine(std::string_view address);

}  // namespace dashwatch::session
