#pragma once

#include <QCoreApplication>
#include <QDialog>

#include "session/GamePlugins.h"
#include "session/LiveSettings.h"
#include "settings/SettingsValues.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace dashwatch::window {

class GamePluginSection;

// Dashwatch's own options, beside the settings panel's: the window's language, its units,
// the system's voice, what the co-driver shows and says, and the game plugin in each game. A dialog
// of the platform's kind that the window keeps: a change applies at once, Close puts it away.
class PreferencesDialog final : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(PreferencesDialog)

 public:
  // Shows the settings' choices and writes each change into them at once.
  PreferencesDialog(QWidget* window, session::LiveSettings& settings, session::GamePlugins& games);

  // Sets every text in the current language; again at each language change.
  void RetranslateUi();

  // Why the last announcement through the system's voice failed, shown when its switch is
  // hovered; empty once one is delivered.
  void ShowSystemVoiceFailure(const QString& tip);

 private:
  // The dialog's part of the settings, shown and taken back. An unknown language counts as
  // automatic and is not written back.
  void Load(const settings::SettingsValues& values);
  void Store(settings::SettingsValues& values) const;
  void OnEdited();

  session::LiveSettings& settings_;
  QCheckBox* systemVoiceCheck_ = nullptr;
  QGroupBox* languageGroup_ = nullptr;
  QComboBox* languageChoice_ = nullptr;
  QGroupBox* unitsGroup_ = nullptr;
  QComboBox* unitsChoice_ = nullptr;
  QGroupBox* coDriverGroup_ = nullptr;
  QCheckBox* restStopCheck_ = nullptr;
  QCheckBox* fuelCheck_ = nullptr;
  QCheckBox* deadlineCheck_ = nullptr;
  GamePluginSection* gameSection_ = nullptr;
};

}  // namespace dashwatch::window
