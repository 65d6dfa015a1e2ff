#include "DashboardWindow.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "CueBufferAllocationFailed.h"
#include "FetchFailureTip.h"
#include "HandlerGuard.h"
#include "OptionsDialog.h"
#include "SettingsPanel.h"
#include "WindowPlacement.h"
#include "cues/LimitAnnouncement.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsValues.h"
#include "sound/FileAccess.h"
#include "telemetry/ImperialReadouts.h"
#include "telemetry/PollCycle.h"
#include "texts/Languages.h"
#include "texts/ProgramTexts.h"
#include "texts/SpokenTexts.h"

namespace dashwatch::window {

namespace {

// Labels size themselves to their text, as the design's labels do.
void SetLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

// The topic that names a co-driver warning in the voice's reports; 0 is none.
int TopicOfWarning(cues::CoDriverWarningKind kind) {
  return 1 + static_cast<int>(kind);
}
cues::CoDriverWarningKind WarningOfTopic(int topic) {
  return static_cast<cues::CoDriverWarningKind>(topic - 1);
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

DashboardWindow::DashboardWindow(const std::filesystem::path& settingsDirectory,
                                 ProgramPlaces places)
    : settingsPath_(settings::SettingsFilePath(settingsDirectory)), places_(std::move(places)) {
  // The system's language until the settings say otherwise, so that their own errors are
  // already in it.
  translations_.Use(texts::ChooseLanguage(QLocale::system().uiLanguages(), {}));
  BuildControls();
  SetOuterSize({kOuterWidth, kFoldedInHeight});
  pollLoop_ = new PollLoop(*this, this);
  noDocumentTimer_ = new QTimer(this);
  noDocumentTimer_->setSingleShot(true);
  noDocumentTimer_->setInterval(cues::OverSpeedAlarm::kSilentAfterNoDocument);
  audioCloseTimer_ = new QTimer(this);
  audioCloseTimer_->setSingleShot(true);
  ConnectHandlers();
  LoadSettings();
  if (!cuePlayer_.AllocateCueBuffer(cueBufferSize_)) {
    messages_.ShowError(tr("Memory allocation failed. This tool cannot start.").toStdString());
    throw CueBufferAllocationFailed();
  }
  alarmSound_.Open();
  // Looked up like the cue files: under the current directory, then the installed copy.
  alarmSound_.Load(sound::SdlFileName(places_.sounds.Locate("se3.wav")), 1);
}

DashboardWindow::~DashboardWindow() = default;

template <typename Signal, typename Sender>
void DashboardWindow::ConnectGuarded(Sender* sender, Signal signal,
                                     void (DashboardWindow::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
}

void DashboardWindow::ConnectHandlers() {
  ConnectGuarded(settingsToggle_, &QToolButton::clicked, &DashboardWindow::OnSettingsToggleClicked);
  ConnectGuarded(startStopButton_, &QPushButton::clicked, &DashboardWindow::OnStartStopClicked);
  ConnectGuarded(settingsPanel_->SoundTestButton(), &QPushButton::clicked,
                 &DashboardWindow::OnSoundTestClicked);
  ConnectGuarded(settingsPanel_->VoiceTestButton(), &QPushButton::clicked,
                 &DashboardWindow::OnVoiceTestClicked);
  ConnectGuarded(optionsButton_, &QPushButton::clicked, &DashboardWindow::OnOptionsClicked);
  ConnectGuarded(optionsAction_, &QAction::triggered, &DashboardWindow::OnOptionsClicked);
  ConnectGuarded(optionsDialog_->LanguageChoice(), &QComboBox::currentIndexChanged,
                 &DashboardWindow::OnLanguageChosen);
  ConnectGuarded(optionsDialog_->UnitsChoice(), &QComboBox::currentIndexChanged,
                 &DashboardWindow::OnUnitsChosen);
  connect(settingsPanel_->OverSpeedAlarmCheck(), &QCheckBox::toggled, this,
          [this](bool chosen) { RunGuarded([this, chosen] { OnOverSpeedAlarmToggled(chosen); }); });
  ConnectGuarded(noDocumentTimer_, &QTimer::timeout, &DashboardWindow::OnNoDocumentForAWhile);
  connect(audioCloseTimer_, &QTimer::timeout, this,
          [this] { CloseAudioWhenSilent(std::chrono::milliseconds(0)); });
  for (auto* subject : optionsDialog_->CoDriverGroup()->findChildren<QCheckBox*>()) {
    ConnectGuarded(subject, &QCheckBox::toggled, &DashboardWindow::OnCoDriverChosen);
  }
  // Queued: Qt moves its windows off the removed screen after announcing it, and the other
  // screens' areas are those that remain by then.
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &DashboardWindow::KeepReachable,
          Qt::QueuedConnection);
}

void DashboardWindow::KeepReachable() {
  // A monitor unplugged while the program runs: the rule of the start, from where it is now.
  const QPoint reachable = OpeningPosition(pos(), QSize(kOuterWidth, kFoldedInHeight),
                                           AvailableScreenAreas(), PrimaryScreenArea());
  if (reachable != pos()) move(reachable);
}

void DashboardWindow::OnSettingsToggleClicked() {
  // The height alone decides; the button's pressed look is not consulted.
  if (OuterHeight() == kFoldedInHeight) {
    FoldOut();
  } else {
    FoldIn();
  }
}

void DashboardWindow::OnStartStopClicked() {
  if (PollingTag() == 0) {
    SetPollingTag(1);
    setWindowTitle(tr("Dashwatch - Active"));
    startStopButton_->setText(tr("Stop"));
    settingsToggle_->setEnabled(false);
    ExplainSettingsToggle();
    FoldIn();
    pollLoop_->Start();
    return;
  }
  pollLoop_->Stop();
  // Nothing tells any more whether the truck is over speed.
  noDocumentTimer_->stop();
  noDocumentOverdue_ = false;
  overSpeed_.AbandonEpisode(alarmChannel_);
  CloseAudioWhenSilent(std::chrono::milliseconds(0));
  SetPollingTag(0);
  setWindowTitle(tr("Dashwatch"));
  startStopButton_->setText(tr("Start"));
  settingsToggle_->setEnabled(true);
  ExplainSettingsToggle();
  for (int panel = 0; panel <= 3; ++panel) {
    statusPanels_[panel]->setText({});
  }
  statusPanels_[0]->setToolTip({});
  coDriverPanels_->EmptyGamePanel();
  for (const auto emptied : {telemetry::Readout::ConnectionStatus, telemetry::Readout::Fuel,
                             telemetry::Readout::Odometer}) {
    Shown(emptied) = {};
  }
  fetchFailure_.clear();
}

void DashboardWindow::OnOptionsClicked() {
  optionsDialog_->show();
  optionsDialog_->raise();
  optionsDialog_->activateWindow();
}

void DashboardWindow::OnSoundTestClicked() {
  CloseAudioWhenSilent(SoundCue(cuePlayer_.NextTestCue()));
}

void DashboardWindow::OnVoiceTestClicked() {
  // A limit of 80 km/h, as the window would show it.
  const std::string shown =
      InUnitsChosen(telemetry::Readout::Limit, {" 80", telemetry::MetricMeasure{80}});
  Say(texts::SpokenTexts::NewLimit(FromUtf8(shown).trimmed(), MilesChosen(), SaidBySystemVoice()),
      {});
}

void DashboardWindow::OnLanguageChosen() {
  // Installing the translations posts every window a LanguageChange, which retranslates
  // it; this window's texts change before the next event already.
  translations_.Use(
      texts::ChooseLanguage(QLocale::system().uiLanguages(), optionsDialog_->LanguageChosen()));
  RetranslateUi();
}

void DashboardWindow::OnUnitsChosen() {
  SetUnits(optionsDialog_->UnitsChosen());
}

void DashboardWindow::OnCoDriverChosen() {
  coDriverPanels_->Refresh(optionsDialog_->CoDriverChosen(), MilesChosen());
}

void DashboardWindow::OnOverSpeedAlarmToggled(bool chosen) {
  if (!chosen) overSpeed_.SilenceAlarm(alarmChannel_);
}

void DashboardWindow::OnNoDocumentForAWhile() {
  // A request underway may yet bring a document (a slow server): its cycle decides.
  if (pollLoop_->RequestInFlight()) {
    noDocumentOverdue_ = true;
    return;
  }
  overSpeed_.AbandonEpisode(alarmChannel_);
}

void DashboardWindow::NoteDocumentRead(bool read) {
  const bool overdue = std::exchange(noDocumentOverdue_, false);
  if (read) {
    noDocumentTimer_->start();
  } else if (overdue) {
    overSpeed_.AbandonEpisode(alarmChannel_);
  }
}

std::string DashboardWindow::TelemetryUrl() {
  return telemetry::BuildTelemetryUrl(settingsPanel_->Address().toStdString(),
                                      settingsPanel_->Port().toStdString());
}

void DashboardWindow::ShowFetched(const std::string& body, const std::string& failure,
                                  const std::string& url) {
  // Why the server was not found, on the panel that says so; nothing while connected.
  fetchFailure_ = body.empty() ? failure : std::string();
  fetchUrl_ = url;
  statusPanels_[0]->setToolTip(body.empty() ? FetchFailureTip(failure, url) : QString());
  bool read = false;
  try {
    read = telemetry::ShowFetchedBody(body, *this, placement_, *this);
  } catch (...) {
    NoteDocumentRead(false);  // a document that halts polling says nothing more
    CloseAudioWhenSilent(cueLength_.value_or(std::chrono::milliseconds(0)));
    throw;
  }
  NoteDocumentRead(read);
  audioOutput_.CloseIfSilent();  // no audio stream between sounds
  // No document this cycle: a rest stop counting down or a range would be stale.
  if (!read) coDriverPanels_->Clear();
}

void DashboardWindow::ShutDown() {
  // Once only: the end of a Windows session runs it before the message loop is over.
  if (shutDown_) return;
  shutDown_ = true;
  // No poll may come any more, nor the answer of one in flight: a box shown below runs a
  // loop of its own, which would otherwise go on delivering them.
  pollLoop_->Stop();
  SaveSettings();
  cuePlayer_.ReleaseCueBuffer();
  alarmSound_.Close();
}

void DashboardWindow::LoadSettings() {
  const settings::SettingsValues values = settings::LoadSettingsFile(settingsPath_);
  // A position from a monitor that is gone would open the window where nobody can reach it.
  move(OpeningPosition(QPoint(values.Left, values.Top), QSize(kOuterWidth, kFoldedInHeight),
                       AvailableScreenAreas(), PrimaryScreenArea()));
  settingsPanel_->Load(values);
  cueBufferSize_ = values.SEBufferSize;
  optionsDialog_->Load(values);
  OnLanguageChosen();  // also where the choice stays automatic
}

void DashboardWindow::SaveSettings() {
  settings::SettingsValues values;
  values.Left = pos().x();  // the outer frame's edges
  values.Top = pos().y();
  settingsPanel_->Store(values);
  values.SEBufferSize = cueBufferSize_;
  optionsDialog_->Store(values);
  values.Units = units_;
  settings::SaveSettingsFile(settingsPath_, values);
}

void DashboardWindow::Show(telemetry::Readout readout, const std::string& text) {
  Shown(readout) = {text, std::nullopt};
  Display(readout);
}

void DashboardWindow::ShowMeasured(telemetry::Readout readout, const std::string& text,
                                   const telemetry::MetricMeasure& metric) {
  Shown(readout) = {text, metric};
  Display(readout);
}

DashboardWindow::ShownReadout& DashboardWindow::Shown(telemetry::Readout readout) {
  return shownReadouts_[static_cast<std::size_t>(readout)];
}

void DashboardWindow::SetUnits(settings::UnitSystem units) {
  if (units == units_) return;
  units_ = units;
  RetranslateUi();  // the speed group's caption and the status bar's tooltips name the units
  // Only texts made from a measure change; the others (" - ", the design's texts before the
  // first cycle) stay as they are.
  using telemetry::Readout;
  for (const Readout readout :
       {Readout::Speed, Readout::CruiseSpeed, Readout::Limit, Readout::Odometer, Readout::Fuel}) {
    if (Shown(readout).metric) Display(readout);
  }
}

std::string DashboardWindow::InUnitsChosen(telemetry::Readout readout,
                                           const ShownReadout& shown) const {
  if (!MilesChosen() || !shown.metric) return shown.text;
  return telemetry::ImperialText(readout, shown.text, *shown.metric,
                                 units_ == settings::UnitSystem::UkImperial
                                     ? telemetry::FuelUnit::Litres
                                     : telemetry::FuelUnit::UsGallons);
}

void DashboardWindow::Display(telemetry::Readout readout) {
  const std::string text = InUnitsChosen(readout, Shown(readout));
  const QString shownText = FromUtf8(text);
  switch (readout) {
    case telemetry::Readout::ConnectionStatus:
      statusPanels_[0]->setText(texts::ProgramTexts::ConnectionStatus(text));
      return;
    case telemetry::Readout::Fuel:
      statusPanels_[1]->setText(shownText);
      return;
    case telemetry::Readout::Odometer:
      statusPanels_[2]->setText(shownText);
      return;
    case telemetry::Readout::Speed:
      SetLabelText(speedLabel_, shownText);
      return;
    case telemetry::Readout::CruiseSpeed:
      SetLabelText(cruiseSpeedLabel_, texts::ProgramTexts::CruiseReadout(text));
      return;
    case telemetry::Readout::Gear:
      SetLabelText(gearLabel_, shownText);
      return;
    case telemetry::Readout::EngineRpm:
      SetLabelText(rpmLabel_, shownText);
      return;
    case telemetry::Readout::Limit:
      SetLabelText(limitLabel_, shownText);
      return;
  }
}

void DashboardWindow::UpdateGradient(int speedValue) {
  if (const auto word = gradient_.UpdateGradient(speedValue, placement_.PlacementY)) {
    shownGradient_ = *word;
    ShowGradientWord(*word);
  }
}

void DashboardWindow::CheckLimitChange(int limitValue) {
  const int lastLimit = limitCue_.LastLimit();
  cueLength_.reset();
  limitCue_.CheckLimitChange(limitValue, *this);
  if (cueLength_) AnnounceLimit(lastLimit, limitValue, *cueLength_);
}

void DashboardWindow::AnnounceLimit(int lastLimit, int limitValue,
                                    std::chrono::milliseconds cueLength) {
  switch (cues::AnnounceLimitChange(lastLimit, limitValue, true)) {
    case cues::LimitAnnouncement::None:
      return;
    case cues::LimitAnnouncement::NewLimit:
      // The number the Limit label shows now, in the units chosen.
      Say(texts::SpokenTexts::NewLimit(limitLabel_->text().trimmed(), MilesChosen(),
                                       SaidBySystemVoice()),
          cueLength);
      return;
    case cues::LimitAnnouncement::LimitEnded:
      Say(texts::SpokenTexts::LimitEnded(SaidBySystemVoice()), cueLength);
      return;
  }
}

void DashboardWindow::Say(const QString& text, std::chrono::milliseconds after,
                          speech::AnnouncementKind kind, int topic) {
  const SpeechChoice choice = ChosenSpeech();
  if (choice.output == SpeechOutput::Off) return;
  // Speech services take tags such as "pt-BR".
  const QString language = QString(translations_.Language()).replace(u'_', u'-');
  announcements_.Say(choice, {text.toStdString(), language.toStdString(), kind, topic},
                     speech::Clock::now() + after);
}

SpeechChoice DashboardWindow::ChosenSpeech() const {
  // Bouyomi-chan is the one the user set up on purpose.
  if (settingsPanel_->BouyomiChanChosen()) {
    return {SpeechOutput::BouyomiChan, settingsPanel_->BouyomiChanPort()};
  }
  if (optionsDialog_->SystemVoiceChosen()) return {SpeechOutput::SystemVoice, {}};
  return {};
}

bool DashboardWindow::SaidBySystemVoice() const {
  return ChosenSpeech().output == SpeechOutput::SystemVoice;
}

void DashboardWindow::ShowSpeechOutcome(const SpeechOutcome& outcome) {
  // A warning not said (the voice away, or too slow to say it in time) is said again once the
  // voice can, if it still holds then.
  if (outcome.fate != speech::AnnouncementFate::Said && outcome.topic > 0) {
    coDriverWarnings_.Forget(WarningOfTopic(outcome.topic));
  }
  // A limit replaced or too late to say is no failure of the voice.
  if (outcome.fate == speech::AnnouncementFate::Dropped) return;
  // Failures are silent; the option that tried tells why when hovered.
  const QString tip = outcome.failure.isEmpty() ? QString() : OneLineTip(outcome.failure);
  if (outcome.output == SpeechOutput::BouyomiChan) {
    settingsPanel_->ShowBouyomiChanFailure(tip);
  } else {
    optionsDialog_->ShowSystemVoiceFailure(tip);
  }
}

void DashboardWindow::CheckOverSpeed(int speedValue, int limitValue) {
  overSpeed_.CheckOverSpeed(
      speedValue, limitValue, [this] { return settingsPanel_->OverSpeedAlarmChosen(); },
      alarmChannel_);
}

void DashboardWindow::FollowTrip(const telemetry::TripReadings& trip) {
  const cues::CoDriverChoices chosen = optionsDialog_->CoDriverChosen();
  coDriverPanels_->Show(trip, chosen, MilesChosen());
  // After this cycle's limit, which the voice says first however long its cue sounds.
  for (const cues::CoDriverWarning& warning : coDriverWarnings_.Check(trip, chosen)) {
    Say(texts::SpokenTexts::CoDriverWarning(warning, MilesChosen(), SaidBySystemVoice()), {},
        speech::AnnouncementKind::Advice, TopicOfWarning(warning.kind));
  }
}

void DashboardWindow::PlayCue(int kind) {
  // When both cues sound in one cycle, the second cuts off the first: its length counts.
  cueLength_ = SoundCue(static_cast<sound::CueKind>(kind));
}

std::chrono::milliseconds DashboardWindow::SoundCue(sound::CueKind kind) {
  // The box comes between loading and playing; the cue then plays unscaled.
  if (cuePlayer_.LoadCue(kind, settingsPanel_->Volume()) != sound::CueBufferProblem::None) {
    messages_.ShowCueBufferTooSmall();
  }
  return cuePlayer_.PlayLoadedCue();
}

void DashboardWindow::CloseAudioWhenSilent(std::chrono::milliseconds after) {
  const std::chrono::milliseconds tail(sound::AudioOutput::kTailMilliseconds);
  if (after.count() > 0) {
    audioCloseTimer_->start(after + tail);
  } else if (!audioOutput_.CloseIfSilent()) {
    audioCloseTimer_->start(tail);
  }
}

int DashboardWindow::PollingTag() const {
  return startStopButton_->property("Tag").toInt();
}

void DashboardWindow::SetPollingTag(int tag) {
  startStopButton_->setProperty("Tag", tag);
}

void DashboardWindow::FoldIn() {
  SetOuterSize({kOuterWidth, kFoldedInHeight});
  settingsPanel_->hide();
  optionsRow_->hide();
  settingsToggle_->setText(tr("▲Settings"));
}

void DashboardWindow::FoldOut() {
  SetOuterSize({kOuterWidth, kFoldedOutHeight});
  settingsPanel_->show();
  optionsRow_->show();
  settingsToggle_->setText(tr("▼Settings"));
}

int DashboardWindow::OuterHeight() const {
  return frameGeometry().height();
}

void DashboardWindow::SetOuterSize(QSize outer) {
  outerSize_ = outer;
  FitClientToOuterSize();
}

void DashboardWindow::FitClientToOuterSize() {
  // The sizes are those of the outer frame. A window manager's frame is known only once the
  // window is shown (none without a window manager), so the client is fitted again then.
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  const QSize margins(frame.width() - client.width(), frame.height() - client.height());
  QSize wanted = outerSize_ - margins;
  if (outerSize_.height() == kFoldedOutHeight) {
    // The row below the settings panel stays clear of the status bar, however much of the
    // outer height the frame takes.
    wanted.setHeight(
        std::max(wanted.height(), optionsRow_->geometry().bottom() + 1 + kStatusBarHeight));
  }
  if (size() != wanted || minimumSize() != wanted || maximumSize() != wanted) {
    setFixedSize(wanted);
  }
  DockStatusBar();
}

void DashboardWindow::DockStatusBar() {
  // Docked to the bottom edge, full width, in both heights.
  statusBar_->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
}

bool DashboardWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowStateChange:
      FitClientToOuterSize();
      break;
    case QEvent::LanguageChange:
      RetranslateUi();
      break;
    default:
      break;
  }
  return handled;
}

void DashboardWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  DockStatusBar();
}

}  // namespace dashwatch::window
