#pragma once

#include <vector>

#include <QCoreApplication>
#include <QGroupBox>

#include "AboutLink.h"
#include "session/LiveSettings.h"
#include "settings/SettingsValues.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace dashwatch::window {

// The settings panel the window folds out: the telemetry server's address and port,
// Bouyomi-chan and its port, the cue volume with its test, the voice test, the over-speed
// alarm switch and the About box, each in the place and size of the window's design.
class SettingsPanel final : public QGroupBox {
  Q_DECLARE_TR_FUNCTIONS(SettingsPanel)

 public:
  // Shows the settings and writes each edit into them at once.
  SettingsPanel(QWidget* window, session::LiveSettings& settings, const AboutLink& aboutLink);

  // Sets every text in the current language; again at each language change.
  void RetranslateUi();

  // Why the last announcement through Bouyomi-chan failed, shown when its switch is hovered;
  // empty once one is delivered.
  void ShowBouyomiChanFailure(const QString& tip);

  QPushButton* SoundTestButton() const { return soundTestButton_; }
  QPushButton* VoiceTestButton() const { return voiceTestButton_; }

  // The focusable controls in the design's tab order.
  std::vector<QWidget*> TabChain() const;

 private:
  // The panel's part of the settings, shown and taken back.
  void Load(const settings::SettingsValues& values);
  void Store(settings::SettingsValues& values) const;
  void FollowEdits();
  void OnEdited();
  void BuildAboutBox(const AboutLink& aboutLink);
  void AutoSizeLabels();
  void OnVolumeChanged();

  session::LiveSettings& settings_;
  QGroupBox* addressGroup_ = nullptr;
  QLineEdit* addressEdit_ = nullptr;
  QGroupBox* portGroup_ = nullptr;
  QLineEdit* portEdit_ = nullptr;
  QCheckBox* bouyomichanCheck_ = nullptr;
  QGroupBox* bouyomichanPortGroup_ = nullptr;
  QLineEdit* bouyomichanPortEdit_ = nullptr;
  QLabel* volumeCaption_ = nullptr;
  QLabel* volumePercentLabel_ = nullptr;
  QSlider* volumeSlider_ = nullptr;
  QPushButton* soundTestButton_ = nullptr;
  QPushButton* voiceTestButton_ = nullptr;
  QCheckBox* overSpeedAlarmCheck_ = nullptr;
  QFrame* aboutPanel_ = nullptr;
  QLabel* versionCaption_ = nullptr;
  QLabel* versionLabel_ = nullptr;
  QLabel* copyrightLabel_ = nullptr;
  QLabel* makerLink_ = nullptr;
};

}  // namespace dashwatch::window
