#pragma once

#include <vector>

#include <QCoreApplication>
#include <QString>

#include "games/FoundGames.h"
#include "plugininstall/GamePluginFiles.h"

namespace dashwatch::texts {

// What the preferences' game section shows, and the status bar's note of an older plugin, in
// the window's language.
class GameTexts {
  Q_DECLARE_TR_FUNCTIONS(GameTexts)

 public:
  static QString SectionTitle();
  static QString GameName(games::Game game);
  // "Euro Truck Simulator 2 (Linux build)".
  static QString GameTitle(const games::FoundGame& game);
  // "Linux build", "Windows build", or both.
  static QString Builds(const games::FoundGame& game);
  static QString BuildName(plugininstall::GameBuild build);
  // The plugin in each build, one line per build ("Windows build: plugin 1.2.0 installed").
  static QString PluginStates(const std::vector<plugininstall::BuildPlugin>& plugins);
  static QString InstallButton();
  static QString UpdateButton();
  static QString RemoveButton();
  static QString ChooseFolderButton();
  static QString ChooseFolderTitle();
  static QString NoGameFound();
  static QString NoGameInFolder(const QString& folder);
  // What an install or a removal did, in one line: for a game of two builds each is named.
  static QString Outcomes(const std::vector<plugininstall::BuildOutcome>& outcomes,
                          const plugininstall::CarriedPlugins& carried);
  // The question before a file that is not Dashwatch's is replaced.
  static QString ReplaceForeignTitle();
  static QString ReplaceForeignQuestion(const QString& file);
  // The status bar's note when a game holds an older plugin than Dashwatch carries.
  static QString OlderPluginNote(games::Game game, const QString& installed,
                                 const QString& carried);

  static QString PluginState(const plugininstall::BuildPlugin& plugin);
  static QString Outcome(const plugininstall::InstallOutcome& outcome, const QString& carried);
};

}  // namespace dashwatch::texts
