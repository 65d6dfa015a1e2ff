#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QCoreApplication>

#include "CoDriverPanels.h"
#include "session/DashboardSession.h"
#include "session/GamePlugins.h"
#include "settings/SettingsValues.h"

class QLabel;
class QStatusBar;
class QWidget;

namespace dashwatch::window {

// The window's status bar, docked to its bottom edge: the connection state (with why the
// server was not found in its tooltip), fuel / tank capacity and the odometer (their units
// in their tooltips), and the co-driver's two panels.
class DashboardStatusBar {
  Q_DECLARE_TR_FUNCTIONS(DashboardStatusBar)

 public:
  static constexpr int kHeight = 19;

  explicit DashboardStatusBar(QWidget* window);

  void ShowConnection(const session::ConnectionReport& report);
  // Fuel and the odometer among these.
  void Show(const session::ReadoutDisplays& readouts);
  void ShowTrip(const std::optional<telemetry::TripReadings>& trip,
                const settings::SettingsValues& chosen);
  // Panel 3: the game is not running (after a cycle without a document).
  void ShowGameNotRunning(const settings::SettingsValues& chosen);
  // A note in the tooltips of panel 0 and of the bar itself for each game whose plugin is
  // older than the one Dashwatch brings; none when no game's is.
  void ShowOlderPlugins(const std::vector<session::GameEntry>& games);
  // Stop: the connection state, fuel, odometer and the game's panel are emptied.
  void Empty();
  // Sets every text in the current language and units, with the co-driver's subjects chosen.
  void RetranslateUi(const settings::SettingsValues& chosen);
  // Full width along the bottom of a client area this wide and high.
  void Dock(int width, int height);

 private:
  void ShowConnectionText();
  QString OlderPluginNote() const;

  QStatusBar* statusBar_ = nullptr;
  std::array<QLabel*, 5> panels_{};
  std::optional<CoDriverPanels> coDriverPanels_;         // panels 3 and 4
  std::optional<session::ConnectionReport> connection_;  // none before polling and after Stop
  std::vector<session::GameEntry> games_;
};

}  // namespace dashwatch::window
