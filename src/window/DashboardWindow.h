#pragma once

#include <optional>

#include <QCoreApplication>
#include <QWidget>

#include "AboutLink.h"
#include "DashboardStatusBar.h"
#include "ReadoutsPanel.h"
#include "WindowFrame.h"
#include "session/DashboardSession.h"

class QAction;
class QPushButton;
class QToolButton;

namespace dashwatch::window {

class PreferencesDialog;
class SettingsPanel;

// The one window of the program, a view of the dashboard session: the readouts, Start/Stop,
// the settings panel it folds out, the preferences dialog it keeps and the status bar. It
// shows what the session's signals carry, hands the user's presses to the session and lets
// the panel and the dialog edit the live settings; every handler runs inside the handler
// guard.
class DashboardWindow final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(DashboardWindow)

 public:
  // Places the window where the settings last left it, reachable on some screen.
  DashboardWindow(session::DashboardSession& session, const AboutLink& aboutLink);
  ~DashboardWindow() override;
  DashboardWindow(const DashboardWindow&) = delete;
  DashboardWindow& operator=(const DashboardWindow&) = delete;

  // Shutdown: the session's (polling stopped, the settings saved with the window's place,
  // the sounds let go). Throws settings::SettingsError when the save fails. Runs once.
  void ShutDown();
  // Saves the settings with the window's place now (also done by ShutDown).
  void SaveSettings();

  // The memory message of a start without the cue buffer, in the user's language.
  static QString MemoryMessage();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // DashboardWindowLayout.cpp
  void BuildControls(const AboutLink& aboutLink);
  void BuildOptionsRow();
  void SetTabOrder();
  void RetranslateUi();
  void ExplainSettingsToggle();

  void ConnectHandlers();
  void ConnectSession();
  template <typename Signal, typename Sender>
  void ConnectGuarded(Sender* sender, Signal signal, void (DashboardWindow::*handler)());

  // Handlers.
  void OnSettingsToggleClicked();
  void OnStartStopClicked();
  void OnPreferencesClicked();
  void OnSoundTestClicked() { session_.PlaySoundTest(); }
  void OnVoiceTestClicked() { session_.SayVoiceTest(); }
  void OnPollingChanged(bool polling);
  void OnSettingsChanged(const settings::SettingsValues& now,
                         const settings::SettingsValues& before);
  void OnVoiceReported(session::SpeechOutput output, const QString& failure);
  void OnCueBufferProblem(sound::CueBufferProblem problem);
  // Moves the window where the user can reach it when no screen shows it any more.
  void KeepReachable();
  // Keeps the window's place in the settings, for the next start.
  void NotePlace();
  void FoldIn();
  void FoldOut();

  session::DashboardSession& session_;
  bool shutDown_ = false;

  // Controls, owned by Qt's parent chain; their object names are those of the window's
  // design, by which the layout tests find them.
  QToolButton* settingsToggle_ = nullptr;
  QPushButton* startStopButton_ = nullptr;
  SettingsPanel* settingsPanel_ = nullptr;
  QWidget* optionsRow_ = nullptr;  // below the settings panel, shown with it
  QPushButton* preferencesButton_ = nullptr;
  QAction* preferencesAction_ = nullptr;  // the window's context menu
  PreferencesDialog* preferencesDialog_ = nullptr;
  std::optional<ReadoutsPanel> readouts_;
  std::optional<DashboardStatusBar> statusBar_;
  std::optional<WindowFrame> frame_;
};

}  // namespace dashwatch::window
