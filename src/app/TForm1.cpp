#include "TForm1.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "CueBufferAllocationFailed.h"
#include "HandlerGuard.h"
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

TForm1::TForm1(const std::filesystem::path& settingsDirectory)
    : settingsPath_(settings::SettingsFilePath(settingsDirectory)) {
  BuildControls();
  SetOuterSize({kOuterWidth, kFoldedInHeight});
  SpeedButton1->setText(QStringLiteral("▲設定"));
  ConnectHandlers();
  LoadSettings();
  if (!cuePlayer_.AllocateCueBuffer(cueBufferSize_)) {
    messages_.ShowError(kMemoryMessage.toStdString());
    throw CueBufferAllocationFailed();
  }
  AlarmSound.Open(reinterpret_cast<void*>(winId()));
  AlarmSound.Load(AlarmSoundPath(), 1);
}

TForm1::~TForm1() = default;

template <typename Signal, typename Sender>
void TForm1::ConnectGuarded(Sender* sender, Signal signal, void (TForm1::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::ConnectHandlers() {
  ConnectGuarded(SpeedButton1, &QToolButton::clicked, &TForm1::SpeedButton1Click);
  ConnectGuarded(Button1, &QPushButton::clicked, &TForm1::Button1Click);
  // valueChanged fires only when the position really changes, also when the program sets it.
  ConnectGuarded(Volume, &QSlider::valueChanged, &TForm1::VolumeChange);
  ConnectGuarded(LinkLabel1, &QLabel::linkActivated, &TForm1::LinkLabel1Click);
  ConnectGuarded(Button2, &QPushButton::clicked, &TForm1::Button2Click);
  ConnectGuarded(Timer1, &QTimer::timeout, &TForm1::DataCheck);
}

void TForm1::SpeedButton1Click() {
  // The height alone decides; the button's pressed look is not consulted.
  if (OuterHeight() == kFoldedInHeight) {
    FoldOut();
  } else {
    FoldIn();
  }
}

void TForm1::Button1Click() {
  if (Button1Tag() == 0) {
    setWindowTitle(kPollingCaption);
    Button1->setText(QStringLiteral("停止"));
    SetButton1Tag(1);
    SpeedButton1->setEnabled(false);
    FoldIn();
    Timer1->start();
    return;
  }
  Timer1->stop();
  setWindowTitle(kStoppedCaption);
  Button1->setText(QStringLiteral("開始"));
  SetButton1Tag(0);
  SpeedButton1->setEnabled(true);
  for (int panel = 0; panel <= 3; ++panel) {
    StatusPanels[panel]->setText({});
  }
}

void TForm1::VolumeChange() {
  SetLabelText(VolumeLabel, QStringLiteral("%1%").arg(Volume->value()));
}

void TForm1::LinkLabel1Click() {
  QDesktopServices::openUrl(QUrl(QStringLiteral(DASHWATCH_MAKER_URL)));
}

void TForm1::Button2Click() {
  cuePlayer_.PlayTestCue(Volume->value());
}

void TForm1::DataCheck() {
  // Off for the whole cycle, on again at its end: cycles never overlap, and the next one
  // starts one interval after this one ended. An error leaves the timer off (halted).
  Timer1->stop();
  telemetry::RunPollCycle(TMSAddress->text().toStdString(), TMSPort->text().toStdString(), IdHTTP1,
                          *this, placement_, *this);
  Timer1->start();
}

void TForm1::FormDestroy() {
  // The message loop is over, so no poll may come any more: a box shown below runs a loop of
  // its own, which would otherwise go on delivering the timer's ticks.
  Timer1->stop();
  SaveSettings();
  cuePlayer_.ReleaseCueBuffer();
  AlarmSound.Close();
}

void TForm1::LoadSettings() {
  const settings::SettingsValues values = settings::LoadSettingsFile(settingsPath_);
  move(values.Left, values.Top);
  TMSAddress->setText(FromUtf8(values.Adress));
  TMSPort->setText(FromUtf8(values.Port));
  Bouyomichan->setChecked(values.Bouyomichan);
  BYCPort->setText(FromUtf8(values.BouyomichanPort));
  Volume->setValue(values.SEVolume);  // clamped to 0..100 by the slider
  SpeedOver->setChecked(values.SpeedOver);
  cueBufferSize_ = values.SEBufferSize;
}

void TForm1::SaveSettings() {
  settings::SettingsValues values;
  values.Left = pos().x();  // the outer frame's edges
  values.Top = pos().y();
  values.Adress = TMSAddress->text().toStdString();
  values.Port = TMSPort->text().toStdString();
  values.Bouyomichan = Bouyomichan->isChecked();
  values.BouyomichanPort = BYCPort->text().toStdString();
  values.SEVolume = Volume->value();
  values.SEBufferSize = cueBufferSize_;
  values.SpeedOver = SpeedOver->isChecked();
  settings::SaveSettingsFile(settingsPath_, values);
}

void TForm1::Show(telemetry::Readout readout, const std::string& text) {
  const QString shown = FromUtf8(text);
  switch (readout) {
    case telemetry::Readout::ConnectionStatus:
      StatusPanels[0]->setText(shown);
      return;
    case telemetry::Readout::Fuel:
      StatusPanels[1]->setText(shown);
      return;
    case telemetry::Readout::Odometer:
      StatusPanels[2]->setText(shown);
      return;
    case telemetry::Readout::Speed:
      SetLabelText(Speed, shown);
      return;
    case telemetry::Readout::CruiseSpeed:
      SetLabelText(CCSpeed, shown);
      return;
    case telemetry::Readout::Gear:
      SetLabelText(Gear, shown);
      return;
    case telemetry::Readout::EngineRpm:
      SetLabelText(rpm, shown);
      return;
    case telemetry::Readout::Limit:
      SetLabelText(Limit, shown);
      return;
  }
}

void TForm1::UpdateGradient(int speedValue) {
  if (const auto word = gradient_.UpdateGradient(speedValue, placement_.PlacementY)) {
    SetLabelText(Road, FromUtf8(*word));
  }
}

void TForm1::CheckLimitChange(int limitValue) {
  limitCue_.CheckLimitChange(limitValue, *this);
}

void TForm1::CheckOverSpeed() {
  overSpeed_.CheckOverSpeed(
      Speed->text().toStdString(), Limit->text().toStdString(),
      [this] { return SpeedOver->isChecked(); }, alarmChannel_);
}

void TForm1::PlayCue(int kind) {
  cuePlayer_.PlayCue(kind, Volume->value());
}

int TForm1::Button1Tag() const {
  return Button1->property("Tag").toInt();
}

void TForm1::SetButton1Tag(int tag) {
  Button1->setProperty("Tag", tag);
}

void TForm1::FoldIn() {
  SetOuterSize({kOuterWidth, kFoldedInHeight});
  Config->hide();
  SpeedButton1->setText(QStringLiteral("▲設定"));
}

void TForm1::FoldOut() {
  SetOuterSize({kOuterWidth, kFoldedOutHeight});
  Config->show();
  SpeedButton1->setText(QStringLiteral("▼設定"));
}

int TForm1::OuterHeight() const {
  return frameGeometry().height();
}

void TForm1::SetOuterSize(QSize outer) {
  outerSize_ = outer;
  FitClientToOuterSize();
}

void TForm1::FitClientToOuterSize() {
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

void TForm1::DockStatusBar() {
  // Docked to the bottom edge, full width, in both heights.
  StatusBar1->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
}

bool TForm1::event(QEvent* event) {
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

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  DockStatusBar();
}

}  // namespace dashwatch::app
