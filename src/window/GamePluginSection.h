#pragma once

#include <filesystem>
#include <vector>

#include <QGroupBox>

#include "session/GamePlugins.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace dashwatch::window {

// The preferences' "Game" section: each game found with its folder, builds and the plugin in
// each, with Install (or Update) and Remove; a button to choose a game's folder by hand; and
// one line that says what the last action did. A view of session::GamePlugins, rebuilt each
// time the games change.
class GamePluginSection final : public QGroupBox {
 public:
  GamePluginSection(QWidget* parent, session::GamePlugins& games);

  void RetranslateUi();

 private:
  struct GameRow {
    std::filesystem::path folder;
    QLabel* name = nullptr;
    QLabel* place = nullptr;
    QLabel* plugins = nullptr;
    QPushButton* install = nullptr;
    QPushButton* remove = nullptr;
  };

  void Rebuild();
  void AddRow(const session::GameEntry& entry, int index);
  void ShowRow(const GameRow& row, const session::GameEntry& entry) const;
  void OnInstall(const std::filesystem::path& folder);
  void OnRemove(const std::filesystem::path& folder);
  void OnChooseFolder();
  // Asks about each build's file that is not Dashwatch's; the builds where the user agreed
  // to its replacement.
  std::vector<plugininstall::GameBuild> ReplacementsAgreed(
      const std::vector<plugininstall::BuildPlugin>& plugins);
  const session::GameEntry* EntryOf(const std::filesystem::path& folder) const;

  session::GamePlugins& games_;
  QVBoxLayout* rowsLayout_ = nullptr;
  QWidget* rows_ = nullptr;
  QLabel* noGame_ = nullptr;
  QPushButton* chooseFolder_ = nullptr;
  QLabel* outcome_ = nullptr;
  std::vector<GameRow> shown_;
};

}  // namespace dashwatch::window
