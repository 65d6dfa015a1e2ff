#pragma once

#include <QCoreApplication>
#include <QDialog>

#include "cues/CoDriverWarnings.h"
#include "settings/SettingsValues.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace dashwatch::window {

// Dashwatch's own options, beside the settings panel's: the window's language, its units,
// the system's voice and what the co-driver shows and says. A dialog of the platform's kind that
// the window keeps: a change applies at once, Close puts it away.
class OptionsDialog final : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(OptionsDialog)

 public:
  explicit OptionsDialog(QWidget* window);

  // Sets every text in the current language; again at each language change.
  void RetranslateUi();

  // The dialog's part of the settings, shown and taken back. An unknown language counts as
  // automatic and is not written back.
  void Load(const settings::SettingsValues& values);
  void Store(settings::SettingsValues& values) const;

  // The chosen language's code, empty for the system's.
  QString LanguageChosen() const;
  settings::UnitSystem UnitsChosen() const;
  bool SystemVoiceChosen() const;
  cues::CoDriverChoices CoDriverChosen() const;

  // Why the last announcement through the system's voice failed, shown when its switch is
  // hovered; empty once one is delivered.
  void ShowSystemVoiceFailure(const QString& tip);

  // What the window follows at once.
  QComboBox* LanguageChoice() const { return languageChoice_; }
  QComboBox* UnitsChoice() const { return unitsChoice_; }
  QGroupBox* CoDriverGroup() const { return coDriverGroup_; }

 private:
  QCheckBox* systemVoiceCheck_ = nullptr;
  QGroupBox* languageGroup_ = nullptr;
  QComboBox* languageChoice_ = nullptr;
  QGroupBox* unitsGroup_ = nullptr;
  QComboBox* unitsChoice_ = nullptr;
  QGroupBox* coDriverGroup_ = nullptr;
  QCheckBox* restStopCheck_ = nullptr;
  QCheckBox* fuelCheck_ = nullptr;
  QCheckBox* deadlineCheck_ = nullptr;
};

}  // namespace dashwatch::window
