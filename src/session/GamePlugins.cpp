/*
 * Keeps a list of games with the plugin state of each build, empty until the first Refresh and
 * rebuilt whole by each one. Refresh joins the games of the Steam libraries with the folder in
 * chosen_, reads the plugins of each and emits gamesChanged. Install and Remove act on an entry of
 * that list, while ChooseFolder replaces chosen_; each ends in a Refresh once it has found its
 * game.
 */
#include "GamePlugins.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "games/SteamFiles.h"

namespace dashwatch::session {

namespace {

using plugininstall::PluginState;

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Whether the settings file gives the text back as it was: a value is one line, and the
// spaces and control bytes at its ends are not kept.
bool StandsInSettings(std::string_view text) {
  // The cast keeps bytes of UTF-8 letters above 127 from counting as negative, and so as blank,
  // where char is signed.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  // The length 3 is given so that the NUL byte is among the characters searched for; without it
  // the view would end before that byte.
  return !text.empty() && !blank(text.front()) && !blank(text.back()) &&
         text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsOurs(PluginState state) {
  return state == PluginState::SameVersion || state == PluginState::Older ||
         state == PluginState::Newer;
}

}  // namespace

GamePlugins::GamePlugins(LiveSettings& settings, games::SteamPlaces steam,
                         plugininstall::CarriedPlugins carried, QObject* parent)
    : QObject(parent),
      settings_(settings),
      steam_(std::move(steam)),
      carried_(std::move(carried)),
      chosen_(games::PathFromUtf8(settings.Values().GameFolder)) {}

std::vector<games::FoundGame> GamePlugins::LookForGames() const {
  std::vector<games::FoundGame> found;
  try {
    found = games::FindInstalledGames(steam_);
  } catch (const std::exception&) {
    // Libraries that cannot be looked through give no game; the folder chosen still counts.
  }
  if (chosen_.empty()) return found;
  try {
    const std::optional<games::FoundGame> own = games::GameInFolder(chosen_);
    const auto same = [&](const games::FoundGame& game) {
      return games::SameFolderKey(game.folder) == games::SameFolderKey(own->folder);
    };
    // The test of own comes first because the lambda dereferences it. Comparing folder keys keeps
    // a game that Steam's list already has from being listed twice.
    if (own && std::none_of(found.begin(), found.end(), same)) found.push_back(*own);
  } catch (const std::exception&) {
    // A chosen folder that has gone, or cannot be read, is no game.
  }
  return found;
}

void GamePlugins::Refresh() {
  std::vector<GameEntry> entries;
  for (games::FoundGame& game : LookForGames()) {
    // Read before the next statement moves the game away. The list is built aside, so an error
    // here leaves games_ as it was and emits nothing.
    std::vector<plugininstall::BuildPlugin> plugins = plugininstall::PluginsOf(game, carried_);
    entries.push_back({std::move(game), std::move(plugins)});
  }
  games_ = std::move(entries);
  emit gamesChanged();
}

bool GamePlugins::OursInstalled() const {
  return std::any_of(games_.begin(), games_.end(), [](const GameEntry& entry) {
    return std::any_of(
        entry.plugins.begin(), entry.plugins.end(),
        [](const plugininstall::BuildPlugin& plugin) { return IsOurs(plugin.state); });
  });
}

const GameEntry* GamePlugins::Find(const std::filesystem::path& gameFolder) const {
  const auto found = std::find_if(games_.begin(), games_.end(), [&](const GameEntry& entry) {
    // Compares the paths as they are, not by SameFolderKey, so callers should pass the folder as
    // Games() gives it.
    return entry.game.folder == gameFolder;
  });
  return found == games_.end() ? nullptr : &*found;
}

std::vector<plugininstall::BuildOutcome> GamePlugins::Install(
    const std::filesystem::path& gameFolder,
    const std::vector<plugininstall::GameBuild>& replaceForeignIn) {
  const GameEntry* entry = Find(gameFolder);
  if (!entry) return {};
  std::vector<plugininstall::BuildOutcome> outcomes =
      plugininstall::InstallInGame(entry->game, carried_, replaceForeignIn);
  // Replaces games_, after which entry dangles; the outcomes are therefore taken first and entry
  // is not used again.
  Refresh();
  return outcomes;
}

std::vector<plugininstall::BuildOutcome> GamePlugins::Remove(
    const std::filesystem::path& gameFolder) {
  const GameEntry* entry = Find(gameFolder);
  if (!entry) return {};
  std::vector<plugininstall::BuildOutcome> outcomes = plugininstall::RemoveFromGame(entry->game);
  Refresh();
  return outcomes;
}

std::optional<games::FoundGame> GamePlugins::ChooseFolder(const std::filesystem::path& folder) {
  std::optional<games::FoundGame> game;
  try {
    // The game's folder, or one of its own a user may pick for it: bin/ or bin/linux_x64/.
    for (std::filesystem::path candidate = folder; !game && !candidate.empty();) {
      game = games::GameInFolder(candidate);
      // Stops after the picked folder and at most two parents: for /g/bin/linux_x64 it tries that,
      // /g/bin and /g. The second test ends the climb at a root, which is its own parent.
      if (candidate == folder.parent_path().parent_path() || candidate == candidate.parent_path())
        break;
      candidate = candidate.parent_path();
    }
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!game) return std::nullopt;
  // Set before Refresh, which reads it to add this game to the list.
  chosen_ = game->folder;
  if (const std::string text = Utf8(chosen_); StandsInSettings(text)) {
    // A copy of all the values, so that Change alters the folder alone and the other settings stay
    // as they are.
    settings::SettingsValues values = settings_.Values();
    values.GameFolder = text;
    settings_.Change(values);
  }
  Refresh();
  return game;
}

bool AddressIsThisMachine(std::string_view address) {
  std::string host = Lower(address);
  if (const auto scheme = host.find("://"); scheme != std::string::npos) host.erase(0, scheme + 3);
  host = host.substr(0, host.find_first_of("/?#"));
  if (host.rfind("[::1]", 0) == 0) return true;
  host = host.substr(0, host.find(':'));
  return host == "localhost" || host.rfind("127.", 0) == 0;
}

}  // namespace dashwatch::session
