#include "DashboardWindow.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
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
#include "WindowPlacement.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsValues.h"
#include "sound/FileAccess.h"
#include "telemetry/PollCycle.h"

namespace dashwatch::app {

namespace {

const QString kStoppedCaption = QStringLiteral("Dashwatch");
const QString kPollingCaption = QStringLiteral("Dashwatch - Active");
const QString kMemoryMessage =
    QStringLiteral("メモリ確保に失敗しました。本ツールは起動できません。");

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
  BuildControls();
  SetOuterSize({kOuterWidth, kFoldedInHeight});
  settingsToggle_->setText(QStringLiteral("▲設定"));
  pollLoop_ = new PollLoop(*this, this);
  ConnectHandlers();
  LoadSettings();
  if (!cuePlayer_.AllocateCueBuffer(cueBufferSize_)) {
    messages_.ShowError(kMemoryMessage.toStdString());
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
    setWindowTitle(kPollingCaption);
    startStopButton_->setText(QStringLiteral("停止"));
    SetPollingTag(1);
    settingsToggle_->setEnabled(false);
    FoldIn();
    pollLoop_->Start();
    return;
  }
  pollLoop_->Stop();
  setWindowTitle(kStoppedCaption);
  startStopButton_->setText(QStringLiteral("開始"));
  SetPollingTag(0);
  settingsToggle_->setEnabled(true);
  for (int panel = 0; panel <= 3; ++panel) {
    statusPanels_[panel]->setText({});
  }
  statusPanels_[0]->setToolTip({});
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

std::string DashboardWindow::TelemetryUrl() {
  return telemetry::BuildTelemetryUrl(addressEdit_->text().toStdString(),
                                      portEdit_->text().toStdString());
}

void DashboardWindow::ShowFetched(const std::string& body, const std::string& failure,
                                  const std::string& url) {
  // Why the server was not found, on the panel that says so; nothing while connected.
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
  settings::SaveSettingsFile(settingsPath_, values);
}

void DashboardWindow::Show(telemetry::Readout readout, const std::string& text) {
  const QString shown = FromUtf8(text);
  switch (readout) {
    case telemetry::Readout::ConnectionStatus:
      statusPanels_[0]->setText(shown);
      return;
    case telemetry::Readout::Fuel:
      statusPanels_[1]->setText(shown);
      return;
    case telemetry::Readout::Odometer:
      statusPanels_[2]->setText(shown);
      return;
    case telemetry::Readout::Speed:
      SetLabelText(speedLabel_, shown);
      return;
    case telemetry::Readout::CruiseSpeed:
      SetLabelText(cruiseSpeedLabel_, shown);
      return;
    case telemetry::Readout::Gear:
      SetLabelText(gearLabel_, shown);
      return;
    case telemetry::Readout::EngineRpm:
      SetLabelText(rpmLabel_, shown);
      return;
    case telemetry::Readout::Limit:
      SetLabelText(limitLabel_, shown);
      return;
  }
}

void DashboardWindow::UpdateGradient(int speedValue) {
  if (const auto word = gradient_.UpdateGradient(speedValue, placement_.PlacementY)) {
    SetLabelText(gradientLabel_, FromUtf8(*word));
  }
}

void DashboardWindow::CheckLimitChange(int limitValue) {
  limitCue_.CheckLimitChange(limitValue, *this);
}

void DashboardWindow::CheckOverSpeed() {
  overSpeed_.CheckOverSpeed(
      speedLabel_->text().toStdString(), limitLabel_->text().toStdString(),
      [this] { return overSpeedAlarmCheck_->isChecked(); }, alarmChannel_);
}

void DashboardWindow::PlayCue(int kind) {
  cuePlayer_.PlayCue(kind, volumeSlider_->value());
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
  settingsToggle_->setText(QStringLiteral("▲設定"));
}

void DashboardWindow::FoldOut() {
  SetOuterSize({kOuterWidth, kFoldedOutHeight});
  settingsPanel_->show();
  settingsToggle_->setText(QStringLiteral("▼設定"));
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
  const QSize wanted = outerSize_ - margins;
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
