#include "DashboardWindow.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

#include "AboutLink.h"
#include "CueBufferAllocationFailed.h"
#include "FetchFailureTip.h"
#include "HandlerGuard.h"
#include "Languages.h"
#include "ProgramTexts.h"
#include "SpokenTexts.h"
#include "WindowPlacement.h"
#include "cues/LimitAnnouncement.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsValues.h"
#include "sound/FileAccess.h"
#include "telemetry/ImperialReadouts.h"
#include "telemetry/PollCycle.h"

namespace dashwatch::app {

namespace {

// Labels size themselves to their text, as the design's labels do.
void SetLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string AlarmSoundPath() {
  // Looked up like the cue files: under the current directory, then the installed copy.
  return sound::SdlFileName(ProgramSoundFiles().Locate("se3.wav"));
}

}  // namespace

DashboardWindow::DashboardWindow(const std::filesystem::path& settingsDirectory)
    : settingsPath_(settings::SettingsFilePath(settingsDirectory)) {
  // The system's language until the settings say otherwise, so that their own errors are
  // already in it.
  translations_.Use(ChooseLanguage(QLocale::system().uiLanguages(), {}));
  BuildControls();
  SetOuterSize({kOuterWidth, kFoldedInHeight});
  pollLoop_ = new PollLoop(*this, this);
  ConnectHandlers();
  LoadSettings();
  if (!cuePlayer_.AllocateCueBuffer(cueBufferSize_)) {
    messages_.ShowError(tr("Memory allocation failed. This tool cannot start.").toStdString());
    throw CueBufferAllocationFailed();
  }
  alarmSound_.Open(reinterpret_cast<void*>(winId()));
  alarmSound_.Load(AlarmSoundPath(), 1);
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
  // valueChanged fires only when the position really changes, also when the program sets it.
  ConnectGuarded(volumeSlider_, &QSlider::valueChanged, &DashboardWindow::OnVolumeChanged);
  ConnectGuarded(makerLink_, &QLabel::linkActivated, &DashboardWindow::OnMakerLinkClicked);
  ConnectGuarded(soundTestButton_, &QPushButton::clicked, &DashboardWindow::OnSoundTestClicked);
  ConnectGuarded(languageChoice_, &QComboBox::currentIndexChanged,
                 &DashboardWindow::OnLanguageChosen);
  ConnectGuarded(unitsChoice_, &QComboBox::currentIndexChanged, &DashboardWindow::OnUnitsChosen);
  ConnectGuarded(voiceTestButton_, &QPushButton::clicked, &DashboardWindow::OnVoiceTestClicked);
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
    FoldIn();
    pollLoop_->Start();
    return;
  }
  pollLoop_->Stop();
  SetPollingTag(0);
  setWindowTitle(tr("Dashwatch"));
  startStopButton_->setText(tr("Start"));
  settingsToggle_->setEnabled(true);
  for (int panel = 0; panel <= 3; ++panel) {
    statusPanels_[panel]->setText({});
  }
  statusPanels_[0]->setToolTip({});
  for (const auto emptied : {telemetry::Readout::ConnectionStatus, telemetry::Readout::Fuel,
                             telemetry::Readout::Odometer}) {
    Shown(emptied) = {};
  }
  fetchFailure_.clear();
}

void DashboardWindow::OnVolumeChanged() {
  SetLabelText(volumePercentLabel_, QStringLiteral("%1%").arg(volumeSlider_->value()));
}

void DashboardWindow::OnMakerLinkClicked() {
  QDesktopServices::openUrl(ProgramAboutLink().target);
}

void DashboardWindow::OnSoundTestClicked() {
  cuePlayer_.PlayTestCue(volumeSlider_->value());
}

void DashboardWindow::OnVoiceTestClicked() {
  // A limit of 80 km/h, as the window would show it.
  const std::string shown = imperialUnits_
                                ? telemetry::ImperialText(telemetry::Readout::Limit, " 80", {80})
                                : std::string(" 80");
  Say(SpokenTexts::NewLimit(FromUtf8(shown).trimmed(), imperialUnits_), {});
}

void DashboardWindow::OnLanguageChosen() {
  // Installing the translations posts every window a LanguageChange, which retranslates
  // it; this window's texts change before the next event already.
  translations_.Use(
      ChooseLanguage(QLocale::system().uiLanguages(), languageChoice_->currentData().toString()));
  RetranslateUi();
}

void DashboardWindow::OnUnitsChosen() {
  SetImperialUnits(unitsChoice_->currentIndex() == 1);
}

std::string DashboardWindow::TelemetryUrl() {
  return telemetry::BuildTelemetryUrl(addressEdit_->text().toStdString(),
                                      portEdit_->text().toStdString());
}

void DashboardWindow::ShowFetched(const std::string& body, const std::string& failure,
                                  const std::string& url) {
  // Why the server was not found, on the panel that says so; nothing while connected.
  fetchFailure_ = body.empty() ? failure : std::string();
  fetchUrl_ = url;
  statusPanels_[0]->setToolTip(body.empty() ? FetchFailureTip(failure, url) : QString());
  telemetry::ShowFetchedBody(body, *this, placement_, *this);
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
  addressEdit_->setText(FromUtf8(values.Adress));
  portEdit_->setText(FromUtf8(values.Port));
  bouyomichanCheck_->setChecked(values.Bouyomichan);
  bouyomichanPortEdit_->setText(FromUtf8(values.BouyomichanPort));
  volumeSlider_->setValue(values.SEVolume);  // clamped to 0..100 by the slider
  overSpeedAlarmCheck_->setChecked(values.SpeedOver);
  cueBufferSize_ = values.SEBufferSize;
  // An unknown language counts as automatic, and is not written back at shutdown.
  languageChoice_->setCurrentIndex(
      std::max(0, languageChoice_->findData(KnownLanguageOrAutomatic(FromUtf8(values.Language)))));
  OnLanguageChosen();
  unitsChoice_->setCurrentIndex(values.ImperialUnits ? 1 : 0);
  systemVoiceCheck_->setChecked(values.SystemVoice);
}

void DashboardWindow::SaveSettings() {
  settings::SettingsValues values;
  values.Left = pos().x();  // the outer frame's edges
  values.Top = pos().y();
  values.Adress = addressEdit_->text().toStdString();
  values.Port = portEdit_->text().toStdString();
  values.Bouyomichan = bouyomichanCheck_->isChecked();
  values.BouyomichanPort = bouyomichanPortEdit_->text().toStdString();
  values.SEVolume = volumeSlider_->value();
  values.SEBufferSize = cueBufferSize_;
  values.SpeedOver = overSpeedAlarmCheck_->isChecked();
  values.Language = languageChoice_->currentData().toString().toStdString();
  values.ImperialUnits = imperialUnits_;
  values.SystemVoice = systemVoiceCheck_->isChecked();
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

void DashboardWindow::SetImperialUnits(bool imperial) {
  if (imperial == imperialUnits_) return;
  imperialUnits_ = imperial;
  RetranslateUi();  // the speed group's caption names the unit
  // Only texts made from a measure change; the others (" - ", the design's texts before the
  // first cycle) stay as they are.
  using telemetry::Readout;
  for (const Readout readout :
       {Readout::Speed, Readout::CruiseSpeed, Readout::Limit, Readout::Odometer, Readout::Fuel}) {
    if (Shown(readout).metric) Display(readout);
  }
}

void DashboardWindow::Display(telemetry::Readout readout) {
  const ShownReadout& shown = Shown(readout);
  const std::string& text = imperialUnits_ && shown.metric
                                ? telemetry::ImperialText(readout, shown.text, *shown.metric)
                                : shown.text;
  const QString shownText = FromUtf8(text);
  switch (readout) {
    case telemetry::Readout::ConnectionStatus:
      statusPanels_[0]->setText(ProgramTexts::ConnectionStatus(text));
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
      SetLabelText(cruiseSpeedLabel_, shownText);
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
    SetLabelText(gradientLabel_, ProgramTexts::GradientWord(*word));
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
      Say(SpokenTexts::NewLimit(limitLabel_->text().trimmed(), imperialUnits_), cueLength);
      return;
    case cues::LimitAnnouncement::LimitEnded:
      Say(SpokenTexts::LimitEnded(), cueLength);
      return;
  }
}

void DashboardWindow::Say(const QString& text, std::chrono::milliseconds after) {
  const SpeechChoice choice = ChosenSpeech();
  if (choice.output == SpeechOutput::Off) return;
  // Speech services take tags such as "pt-BR".
  const QString language = QString(translations_.Language()).replace(u'_', u'-');
  announcements_.Say(choice, {text.toStdString(), language.toStdString()},
                     speech::Clock::now() + after);
}

SpeechChoice DashboardWindow::ChosenSpeech() const {
  // Bouyomi-chan is the one the user set up on purpose.
  if (bouyomichanCheck_->isChecked()) {
    return {SpeechOutput::BouyomiChan, bouyomichanPortEdit_->text()};
  }
  if (systemVoiceCheck_->isChecked()) return {SpeechOutput::SystemVoice, {}};
  return {};
}

void DashboardWindow::ShowSpeechOutcome(SpeechOutput output, const QString& failure) {
  // Failures are silent; the option that tried tells why when hovered.
  QCheckBox* option = output == SpeechOutput::BouyomiChan ? bouyomichanCheck_ : systemVoiceCheck_;
  option->setToolTip(failure.isEmpty() ? QString() : OneLineTip(failure));
}

void DashboardWindow::CheckOverSpeed(int speedValue, int limitValue) {
  overSpeed_.CheckOverSpeed(
      speedValue, limitValue, [this] { return overSpeedAlarmCheck_->isChecked(); }, alarmChannel_);
}

void DashboardWindow::PlayCue(int kind) {
  // When both cues sound in one cycle, the second cuts off the first: its length counts.
  cueLength_ = cuePlayer_.PlayCue(kind, volumeSlider_->value());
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
  moreSettings_->hide();
  settingsToggle_->setText(tr("▲Settings"));
}

void DashboardWindow::FoldOut() {
  SetOuterSize({kOuterWidth, kFoldedOutHeight});
  settingsPanel_->show();
  moreSettings_->show();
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
        std::max(wanted.height(), moreSettings_->geometry().bottom() + 1 + kStatusBarHeight));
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

}  // namespace dashwatch::app
