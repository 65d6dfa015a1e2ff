#include "DashboardWindow.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "ErrorBox.h"
#include "FetchFailureTip.h"
#include "HandlerGuard.h"
#include "OwnMessageBox.h"
#include "PreferencesDialog.h"
#include "SettingsPanel.h"
#include "WindowPlacement.h"
#include "texts/ProgramTexts.h"

namespace dashwatch::window {

DashboardWindow::DashboardWindow(session::DashboardSession& session, const AboutLink& aboutLink)
    : session_(session) {
  BuildControls(aboutLink);
  FoldIn();
  const settings::SettingsValues& values = session_.Settings().Values();
  // A position from a monitor that is gone would open the window where nobody can reach it.
  move(OpeningPosition(QPoint(values.Left, values.Top),
                       QSize(WindowFrame::kOuterWidth, WindowFrame::kFoldedInHeight),
                       AvailableScreenAreas(), PrimaryScreenArea()));
  ConnectHandlers();
  ConnectSession();
}

DashboardWindow::~DashboardWindow() = default;

QString DashboardWindow::MemoryMessage() {
  return tr("Memory allocation failed. This tool cannot start.");
}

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
  ConnectGuarded(preferencesButton_, &QPushButton::clicked, &DashboardWindow::OnPreferencesClicked);
  ConnectGuarded(preferencesAction_, &QAction::triggered, &DashboardWindow::OnPreferencesClicked);
  // Queued: Qt moves its windows off the removed screen after announcing it, and the other
  // screens' areas are those that remain by then.
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &DashboardWindow::KeepReachable,
          Qt::QueuedConnection);
}

void DashboardWindow::ConnectSession() {
  using session::DashboardSession;
  connect(&session_, &DashboardSession::pollingChanged, this, &DashboardWindow::OnPollingChanged);
  connect(&session_, &DashboardSession::readoutsChanged, this,
          [this](const session::ReadoutDisplays& readouts) {
            readouts_->Show(readouts);
            statusBar_->Show(readouts);
          });
  connect(&session_, &DashboardSession::connectionReported, this,
          [this](const session::ConnectionReport& report) { statusBar_->ShowConnection(report); });
  connect(&session_, &DashboardSession::gradientChanged, this,
          [this](cues::Gradient gradient) { readouts_->ShowGradient(gradient); });
  connect(&session_, &DashboardSession::tripChanged, this,
          [this](const std::optional<telemetry::TripReadings>& trip) {
            statusBar_->ShowTrip(trip, session_.Settings().Values());
          });
  connect(&session_, &DashboardSession::statusEmptied, this, [this] { statusBar_->Empty(); });
  connect(&session_, &DashboardSession::gameNotRunning, this,
          [this] { statusBar_->ShowGameNotRunning(session_.Settings().Values()); });
  connect(&session_, &DashboardSession::cueBufferProblem, this,
          &DashboardWindow::OnCueBufferProblem);
  connect(&session_, &DashboardSession::voiceReported, this, &DashboardWindow::OnVoiceReported);
  connect(&session_, &DashboardSession::errorEscaped, this,
          [](std::exception_ptr error) { ShowErrorBox(std::move(error)); });
  connect(&session_, &DashboardSession::languageChanged, this, &DashboardWindow::RetranslateUi);
  // The games as the session found them at its start, and after each look since.
  statusBar_->ShowOlderPlugins(session_.Games().Games());
  connect(&session_.Games(), &session::GamePlugins::gamesChanged, this,
          [this] { statusBar_->ShowOlderPlugins(session_.Games().Games()); });
  connect(&session_.Settings(), &session::LiveSettings::changed, this,
          &DashboardWindow::OnSettingsChanged);
}

void DashboardWindow::KeepReachable() {
  // A monitor unplugged while the program runs: the rule of the start, from where it is now.
  const QPoint reachable =
      OpeningPosition(pos(), QSize(WindowFrame::kOuterWidth, WindowFrame::kFoldedInHeight),
                      AvailableScreenAreas(), PrimaryScreenArea());
  if (reachable != pos()) move(reachable);
}

void DashboardWindow::OnSettingsToggleClicked() {
  // The height alone decides; the button's pressed look is not consulted.
  if (frame_->FoldedIn()) {
    FoldOut();
  } else {
    FoldIn();
  }
}

void DashboardWindow::OnStartStopClicked() {
  if (session_.Polling()) {
    session_.Stop();
  } else {
    session_.Start();
  }
}

void DashboardWindow::OnPollingChanged(bool polling) {
  setWindowTitle(polling ? tr("Dashwatch - Active") : tr("Dashwatch"));
  startStopButton_->setText(polling ? tr("Stop") : tr("Start"));
  settingsToggle_->setEnabled(!polling);
  ExplainSettingsToggle();
  if (polling) FoldIn();
}

void DashboardWindow::OnPreferencesClicked() {
  // The games as they are now: one may have been installed or moved since the last look.
  session_.Games().Refresh();
  preferencesDialog_->show();
  preferencesDialog_->raise();
  preferencesDialog_->activateWindow();
}

void DashboardWindow::OnSettingsChanged(const settings::SettingsValues& now,
                                        const settings::SettingsValues& before) {
  // The units and the co-driver's subjects show at once; a language comes through the
  // session, which installs its translations first.
  const bool coDriverChanged = now.RestStop != before.RestStop ||
                               now.FuelRange != before.FuelRange || now.Deadline != before.Deadline;
  if (now.Units != before.Units || coDriverChanged) RetranslateUi();
}

void DashboardWindow::OnVoiceReported(session::SpeechOutput output, const QString& failure) {
  // Failures are silent; the option that tried tells why when hovered.
  const QString tip = failure.isEmpty() ? QString() : OneLineTip(failure);
  if (output == session::SpeechOutput::BouyomiChan) {
    settingsPanel_->ShowBouyomiChanFailure(tip);
  } else {
    preferencesDialog_->ShowSystemVoiceFailure(tip);
  }
}

void DashboardWindow::OnCueBufferProblem(sound::CueBufferProblem problem) {
  // Modal, before the cue plays: no poll cycle starts while it is open.
  ShowOwnMessageBox(texts::ProgramTexts::CueBufferMessage(problem));
}

void DashboardWindow::NotePlace() {
  settings::SettingsValues values = session_.Settings().Values();
  values.Left = pos().x();  // the outer frame's edges
  values.Top = pos().y();
  session_.Settings().Change(values);
}

void DashboardWindow::SaveSettings() {
  NotePlace();
  session_.SaveSettings();
}

void DashboardWindow::ShutDown() {
  // Once only: the end of a Windows session runs it before the message loop is over.
  if (shutDown_) return;
  shutDown_ = true;
  NotePlace();
  session_.ShutDown();
}

void DashboardWindow::FoldIn() {
  frame_->FoldIn();
  settingsPanel_->hide();
  optionsRow_->hide();
  settingsToggle_->setText(tr("▲Settings"));
}

void DashboardWindow::FoldOut() {
  frame_->FoldOut();
  settingsPanel_->show();
  optionsRow_->show();
  settingsToggle_->setText(tr("▼Settings"));
}

bool DashboardWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowStateChange:
      frame_->Fit();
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
  frame_->Dock();
}

}  // namespace dashwatch::window
