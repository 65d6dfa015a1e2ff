#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include <QSize>
#include <QWidget>

#include "AlarmSoundChannel.h"
#include "ProgramFolders.h"
#include "QtMessageBoxes.h"
#include "cues/CueSink.h"
#include "cues/GradientIndicator.h"
#include "cues/LimitChangeCue.h"
#include "cues/OverSpeedAlarm.h"
#include "sound/AlarmSound.h"
#include "sound/AudioOutput.h"
#include "sound/CuePlayer.h"
#include "telemetry/CueSteps.h"
#include "telemetry/Placement.h"
#include "telemetry/ReadoutSink.h"
#include "telemetry/TelemetryFetcher.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStatusBar;
class QTimer;
class QToolButton;

namespace dashwatch::app {

// The one window of the program: the readouts, Start/Stop, the settings panel and the
// state kept between poll cycles. It is the readout sink, the cue steps and the cue sink of
// the subsystem code; every handler runs inside the handler guard.
class TForm1 final : public QWidget,
                     public telemetry::ReadoutSink,
                     public telemetry::CueSteps,
                     public cues::CueSink {
 public:
  static constexpr int kOuterWidth = 498;
  static constexpr int kFoldedInHeight = 184;
  static constexpr int kFoldedOutHeight = 506;
  static constexpr int kStatusBarHeight = 19;
  static constexpr int kPollInterval = 200;  // ms between the end of a cycle and the next

  // Builds the window, loads the settings from settingsDirectory/Dashwatch.ini, allocates
  // the cue buffer and opens the alarm. Throws settings::SettingsError when the settings
  // file cannot be read or written back, and CueBufferAllocationFailed (after showing the
  // memory message) when the buffer cannot be had.
  explicit TForm1(const std::filesystem::path& settingsDirectory);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Shutdown: saves the settings, releases the cue buffer, closes the alarm. Throws
  // settings::SettingsError when the save fails; the later steps are then skipped.
  void FormDestroy();

  const sound::CuePlayer& Cues() const { return cuePlayer_; }
  std::int32_t CueBufferSize() const { return cueBufferSize_; }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void BuildReadouts();
  void BuildConfig();
  void BuildAboutBox(QWidget* config);
  void BuildStatusBar();
  void SetTabOrder();
  void AutoSizeLabels();
  void ConnectHandlers();
  template <typename Signal, typename Sender>
  void ConnectGuarded(Sender* sender, Signal signal, void (TForm1::*handler)());

  // Handlers.
  void SpeedButton1Click();
  void Button1Click();
  void VolumeChange();
  void LinkLabel1Click();
  void Button2Click();
  void DataCheck();

  void LoadSettings();
  void SaveSettings();

  // telemetry::ReadoutSink
  void Show(telemetry::Readout readout, const std::string& text) override;
  // telemetry::CueSteps
  void UpdateGradient(int speedValue) override;
  void CheckLimitChange(int limitValue) override;
  void CheckOverSpeed() override;
  // cues::CueSink
  void PlayCue(int kind) override;

  int Button1Tag() const;
  void SetButton1Tag(int tag);
  void FoldIn();
  void FoldOut();
  int OuterHeight() const;
  void SetOuterSize(QSize outer);
  void FitClientToOuterSize();
  void DockStatusBar();

  std::filesystem::path settingsPath_;
  QtMessageBoxes messages_;
  sound::AudioOutput audioOutput_;
  sound::CuePlayer cuePlayer_{audioOutput_, messages_, ProgramSoundFiles()};
  sound::AlarmSound AlarmSound{audioOutput_};
  AlarmSoundChannel alarmChannel_{AlarmSound};
  telemetry::TelemetryFetcher IdHTTP1;
  telemetry::Placement placement_;
  cues::GradientIndicator gradient_;
  cues::LimitChangeCue limitCue_;
  cues::OverSpeedAlarm overSpeed_;
  std::int32_t cueBufferSize_ = 0;
  QSize outerSize_;

  // Controls, named as in the window's design; owned by Qt's parent chain.
  QToolButton* SpeedButton1 = nullptr;
  QLabel* Road = nullptr;
  QLabel* rpm = nullptr;
  QLabel* Gear = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Speed = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Limit = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QLabel* CCSpeed = nullptr;
  QPushButton* Button1 = nullptr;
  QGroupBox* Config = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QLineEdit* TMSAddress = nullptr;
  QGroupBox* GroupBox6 = nullptr;
  QLineEdit* TMSPort = nullptr;
  QCheckBox* Bouyomichan = nullptr;
  QGroupBox* GroupBox7 = nullptr;
  QLineEdit* BYCPort = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* VolumeLabel = nullptr;
  QSlider* Volume = nullptr;
  QPushButton* Button2 = nullptr;
  QCheckBox* SpeedOver = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Version = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* LinkLabel1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  std::array<QLabel*, 5> StatusPanels{};
  QTimer* Timer1 = nullptr;
};

}  // namespace dashwatch::app
