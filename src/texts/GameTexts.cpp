#include "GameTexts.h"

#include <QStringList>

#include "Utf8Text.h"

namespace dashwatch::texts {

namespace {

using plugininstall::BuildPlugin;
using plugininstall::InstallResult;
using plugininstall::PluginState;

QString Text(const std::string& utf8) {
  return FromUtf8(utf8);
}

}  // namespace

QString GameTexts::SectionTitle() {
  return tr("Game");
}

QString GameTexts::GameName(games::Game game) {
  return game == games::Game::Ets2 ? tr("Euro Truck Simulator 2") : tr("American Truck Simulator");
}

QString GameTexts::GameTitle(const games::FoundGame& game) {
  return tr("%1 (%2)").arg(GameName(game.game), Builds(game));
}

QString GameTexts::Builds(const games::FoundGame& game) {
  if (game.nativeBuild && game.windowsBuild) return tr("Linux and Windows builds");
  return BuildName(game.nativeBuild ? plugininstall::GameBuild::Native
                                    : plugininstall::GameBuild::Windows);
}

QString GameTexts::BuildName(plugininstall::GameBuild build) {
  return build == plugininstall::GameBuild::Native ? tr("Linux build") : tr("Windows build");
}

QString GameTexts::PluginState(const BuildPlugin& plugin) {
  const QString installed = Text(plugin.installedVersion);
  const bool carried = !plugin.carriedVersion.empty();
  switch (plugin.state) {
    case PluginState::NotInstalled:
      return tr("plugin not installed");
    case PluginState::SameVersion:
      return tr("plugin %1 installed").arg(installed);
    case PluginState::Older:
      if (!carried) break;
      return tr("plugin %1 installed, %2 to update to").arg(installed, Text(plugin.carriedVersion));
    case PluginState::Newer:
      if (!carried) break;
      return tr("plugin %1 installed, newer than this Dashwatch's").arg(installed);
    case PluginState::NotOurs:
      return tr("another file has the plugin's name");
    case PluginState::Unreadable:
      return tr("the plugin's file cannot be read");
  }
  return tr("plugin %1 installed").arg(installed);
}

QString GameTexts::PluginStates(const std::vector<BuildPlugin>& plugins) {
  QStringList lines;
  for (const BuildPlugin& plugin : plugins) {
    lines << tr("%1: %2").arg(BuildName(plugin.build), PluginState(plugin));
  }
  return lines.join(QLatin1Char('\n'));
}

QString GameTexts::InstallButton() {
  return tr("Install");
}
QString GameTexts::UpdateButton() {
  return tr("Update");
}
QString GameTexts::RemoveButton() {
  return tr("Remove");
}
QString GameTexts::ChooseFolderButton() {
  return tr("Choose the game's folder…");
}
QString GameTexts::ChooseFolderTitle() {
  return tr("The game's folder");
}
QString GameTexts::NoGameFound() {
  return tr("No game found in the Steam libraries.");
}

QString GameTexts::NoGameInFolder(const QString& folder) {
  return tr("Neither game is in %1.").arg(folder);
}

QString GameTexts::Outcome(const plugininstall::InstallOutcome& outcome, const QString& carried) {
  const QString detail = Text(outcome.detail);
  switch (outcome.result) {
    case InstallResult::Installed:
      return tr("Plugin %1 installed.").arg(carried);
    case InstallResult::Updated:
      return tr("Plugin updated from %1 to %2.").arg(detail, carried);
    case InstallResult::AlreadyCurrent:
      return tr("Plugin %1 was already installed.").arg(detail);
    case InstallResult::NewerKept:
      return tr("A newer plugin (%1) is installed: left as it is.").arg(detail);
    case InstallResult::ForeignFileKept:
      return tr("Another file has the plugin's name: left as it is.");
    case InstallResult::UnreadableKept:
      return tr("The file in the plugin's place cannot be read (%1): left as it is.").arg(detail);
    case InstallResult::Removed:
      return tr("Plugin removed.");
    case InstallResult::NothingToRemove:
      return tr("No plugin to remove.");
    case InstallResult::FolderNotWritable:
      return tr("Dashwatch may not write to the game's plugins folder (%1).").arg(detail);
    case InstallResult::FileInUse:
      return tr("The game is running and holds the plugin: close it and try again.");
    case InstallResult::NotAPlugin:
      return tr("This copy of Dashwatch does not carry the plugin %1.").arg(detail);
    case InstallResult::Failed:
      break;
  }
  return tr("The plugin could not be written (%1).").arg(detail);
}

QString GameTexts::Outcomes(const std::vector<plugininstall::BuildOutcome>& outcomes,
                            const plugininstall::CarriedPlugins& carried) {
  QStringList parts;
  for (const plugininstall::BuildOutcome& each : outcomes) {
    const QString outcome = Outcome(each.outcome, Text(carried.For(each.build).version));
    parts << (outcomes.size() == 1 ? outcome : tr("%1: %2").arg(BuildName(each.build), outcome));
  }
  return parts.join(QLatin1Char(' '));
}

QString GameTexts::ReplaceForeignTitle() {
  return tr("Replace the file?");
}

QString GameTexts::ReplaceForeignQuestion(const QString& file) {
  return tr("%1 is not Dashwatch's plugin. Replace it with Dashwatch's plugin?").arg(file);
}

QString GameTexts::OlderPluginNote(games::Game game, const QString& installed,
                                   const QString& carried) {
  return tr("%1 has Dashwatch's plugin %2; this Dashwatch brings %3: update it in Preferences.")
      .arg(GameName(game), installed, carried);
}

}  // namespace dashwatch::texts
