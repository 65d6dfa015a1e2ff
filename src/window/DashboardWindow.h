#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QSize>
#include <QWidget>

#include "AlarmSoundChannel.h"
#include "AnnouncementOutput.h"
#include "CoDriverPanels.h"
#include "PollLoop.h"
#include "ProgramPlaces.h"
#include "QtMessageBoxes.h"
#include "cues/CoDriverWarnings.h"
#include "cues/CueSink.h"
#include "cues/GradientIndicator.h"
#include "cues/LimitChangeCue.h"
#include "cues/OverSpeedAlarm.h"
#include "settings/SettingsValues.h"
#include "sound/AlarmSound.h"
#include "sound/AudioOutput.h"
#include "sound/CuePlayer.h"
#include "telemetry/CueSteps.h"
#include "telemetry/Placement.h"
#include "telemetry/ReadoutSink.h"
#include "texts/Translations.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace dashwatch::window {

class OptionsDialog;
class SettingsPanel;

// The one window of the program: the readouts, Start/Stop, the settings panel it folds out,
// the options dialog it keeps and the state kept between poll cycles. It is the readout sink, the
// cue steps and the cue sink of the subsystem code; every handler runs inside the handler guard.
class DashboardWindow final : public QWidget,
                              public telemetry::ReadoutSink,
                              public telemetry::CueSteps,
                              public cues::CueSink,
                              public PollLoop::Cycle {
  Q_DECLARE_TR_FUNCTIONS(DashboardWindow)

 public:
  static constexpr int kOuterWidth = 498;
  static constexpr int kFoldedInHeight = 184;
  // The design's 506, and room below the settings panel for the button of the options
  // dialog; more where the frame's title bar leaves that row too little room.
  static constexpr int kFoldedOutHeight = 530;
  static constexpr int kStatusBarHeight = 19;

  // Builds the window, loads the settings from settingsDirectory/Dashwatch.ini, allocates
  // the cue buffer and opens the alarm; its sounds and About link are those of places. Throws
  // settings::SettingsError when the settings file cannot be read or written back, and
  // CueBufferAllocationFailed (after showing the memory message) when the buffer cannot be had.
  DashboardWindow(const std::filesystem::path& settingsDirectory, ProgramPlaces places);
  ~DashboardWindow() override;
  DashboardWindow(const DashboardWindow&) = delete;
  DashboardWindow& operator=(const DashboardWindow&) = delete;

  // Shutdown: stops polling, saves the settings, releases the cue buffer, closes the alarm.
  // Throws settings::SettingsError when the save fails; the later steps are then skipped.
  // Runs once; a second call does nothing.
  void ShutDown();
  // Writes the settings as the window holds them now (also done by ShutDown). Throws
  // settings::SettingsError when the save fails.
  void SaveSettings();

  // The units the readouts are shown in; those on show change at once. The driving cues go
  // on judging the km/h values.
  void SetUnits(settings::UnitSystem units);

  const sound::CuePlayer& Cues() const { return cuePlayer_; }
  const sound::AudioOutput& Audio() const { return audioOutput_; }
  const cues::OverSpeedAlarm& OverSpeed() const { return overSpeed_; }
  const cues::LimitChangeCue& LimitCue() const { return limitCue_; }
  const cues::GradientIndicator& Gradient() const { return gradient_; }
  const PollLoop& Polls() const { return *pollLoop_; }
  std::int32_t CueBufferSize() const { return cueBufferSize_; }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void BuildReadouts();
  void BuildOptionsRow();
  void BuildStatusBar();
  void SetTabOrder();
  // Sets every text of the window in the current language; again at each language change.
  void RetranslateUi();
  void AutoSizeLabels();
  void ExplainSettingsToggle();
  void ConnectHandlers();
  template <typename Signal, typename Sender>
  void ConnectGuarded(Sender* sender, Signal signal, void (DashboardWindow::*handler)());

  // Handlers.
  void OnSettingsToggleClicked();
  void OnStartStopClicked();
  void OnOptionsClicked();
  void OnSoundTestClicked();
  void OnLanguageChosen();
  void OnUnitsChosen();
  void OnVoiceTestClicked();
  void OnCoDriverChosen();
  void OnOverSpeedAlarmToggled(bool chosen);
  void OnNoDocumentForAWhile();
  // Restarts the wait for the next document, or silences the alarm once it has run out.
  void NoteDocumentRead(bool read);

  // Says the new limit, or its end, after the cue of this cycle.
  void AnnounceLimit(int lastLimit, int limitValue, std::chrono::milliseconds cueLength);
  // A co-driver warning is advice whose topic names its kind, so that one the voice could not
  // say is said again while it holds.
  void Say(const QString& text, std::chrono::milliseconds after,
           speech::AnnouncementKind kind = speech::AnnouncementKind::Limit, int topic = 0);
  SpeechChoice ChosenSpeech() const;
  // The system's voice reads Japanese kana reliably, kanji not: it gets texts of its own.
  bool SaidBySystemVoice() const;
  void ShowSpeechOutcome(const SpeechOutcome& outcome);

  // Shows the readout in the units chosen, from what the readouts made.
  void Display(telemetry::Readout readout);
  struct ShownReadout;
  ShownReadout& Shown(telemetry::Readout readout);
  std::string InUnitsChosen(telemetry::Readout readout, const ShownReadout& shown) const;
  bool MilesChosen() const { return units_ != settings::UnitSystem::Metric; }
  // The gradient's word, drawn smaller where it would otherwise reach the gear.
  void ShowGradientWord(cues::Gradient gradient);
  // Says in a tooltip what the status bar's bare numbers are measured in.
  void NameStatusUnits();

  void LoadSettings();
  // Moves the window where the user can reach it when no screen shows it any more.
  void KeepReachable();

  // telemetry::ReadoutSink
  void Show(telemetry::Readout readout, const std::string& text) override;
  void ShowMeasured(telemetry::Readout readout, const std::string& text,
                    const telemetry::MetricMeasure& metric) override;
  // telemetry::CueSteps
  void UpdateGradient(int speedValue) override;
  void CheckLimitChange(int limitValue) override;
  void CheckOverSpeed(int speedValue, int limitValue) override;
  void FollowTrip(const telemetry::TripReadings& trip) override;
  // cues::CueSink
  void PlayCue(int kind) override;
  // Loads the cue, tells the user what is wrong with the cue buffer, then plays it; how long
  // it sounds.
  std::chrono::milliseconds SoundCue(sound::CueKind kind);
  // Closes the audio device once nothing sounds, asking again until it is closed.
  void CloseAudioWhenSilent(std::chrono::milliseconds after);
  // PollLoop::Cycle
  std::string TelemetryUrl() override;
  void ShowFetched(const std::string& body, const std::string& failure,
                   const std::string& url) override;

  int PollingTag() const;
  void SetPollingTag(int tag);
  void FoldIn();
  void FoldOut();
  int OuterHeight() const;
  void SetOuterSize(QSize outer);
  void FitClientToOuterSize();
  void DockStatusBar();

  std::filesystem::path settingsPath_;
  ProgramPlaces places_;
  texts::Translations translations_;
  QtMessageBoxes messages_;
  sound::AudioOutput audioOutput_;
  sound::CuePlayer cuePlayer_{audioOutput_, places_.sounds};
  sound::AlarmSound alarmSound_{audioOutput_};
  AlarmSoundChannel alarmChannel_{alarmSound_};
  telemetry::Placement placement_;
  cues::GradientIndicator gradient_;
  cues::LimitChangeCue limitCue_;
  cues::OverSpeedAlarm overSpeed_;
  cues::CoDriverWarnings coDriverWarnings_;
  std::int32_t cueBufferSize_ = 0;
  QSize outerSize_;
  bool shutDown_ = false;
  std::optional<std::chrono::milliseconds> cueLength_;  // of the cue this cycle sounded
  AnnouncementOutput announcements_{
      [this](const SpeechOutcome& outcome) { ShowSpeechOutcome(outcome); }};
  PollLoop* pollLoop_ = nullptr;  // owned by Qt's parent chain
  // Restarted by every cycle that reads a document; when it runs out, nothing says any more
  // that the truck is over speed, and the alarm falls silent.
  QTimer* noDocumentTimer_ = nullptr;  // owned by Qt's parent chain
  QTimer* audioCloseTimer_ = nullptr;  // owned by Qt's parent chain
  bool noDocumentOverdue_ = false;     // it ran out while a request was underway
  // What the texts in the user's language were made from, to make them again in another.
  struct ShownReadout {
    std::string text;  // as the readouts made it, in metric units
    std::optional<telemetry::MetricMeasure> metric;
  };
  std::array<ShownReadout, 8> shownReadouts_{};  // by telemetry::Readout
  settings::UnitSystem units_ = settings::UnitSystem::Metric;
  std::optional<cues::Gradient> shownGradient_;
  std::string fetchFailure_;  // empty while the server answers
  std::string fetchUrl_;

  // Controls, owned by Qt's parent chain; their object names are those of the window's
  // design, by which the layout tests find them.
  QToolButton* settingsToggle_ = nullptr;
  QLabel* gradientLabel_ = nullptr;
  QLabel* rpmLabel_ = nullptr;
  QLabel* gearLabel_ = nullptr;
  QGroupBox* speedGroup_ = nullptr;
  QLabel* speedLabel_ = nullptr;
  QLabel* speedSlashLabel_ = nullptr;
  QLabel* limitLabel_ = nullptr;
  QGroupBox* cruiseGroup_ = nullptr;
  QLabel* cruiseSpeedLabel_ = nullptr;
  QPushButton* startStopButton_ = nullptr;
  SettingsPanel* settingsPanel_ = nullptr;
  QWidget* optionsRow_ = nullptr;  // below the settings panel, shown with it
  QPushButton* optionsButton_ = nullptr;
  QAction* optionsAction_ = nullptr;  // the window's context menu
  OptionsDialog* optionsDialog_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  std::array<QLabel*, 5> statusPanels_{};
  std::optional<CoDriverPanels> coDriverPanels_;  // panels 3 and 4
};

}  // namespace dashwatch::window
