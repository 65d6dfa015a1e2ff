/*
 * Builds a status bar of five fixed-width labels and fills them from the session's reports. Panels
 * 0 to 2 are written here, while 3 and 4 are handed to CoDriverPanels. The last connection report
 * and game list are kept, because panel 0's text and tooltips are made from both and have to be
 * made again when either one or the language changes. ShowConnectionText is the single place that
 * does this, so methods update the kept state first and call it afterwards.
 */
#include "DashboardStatusBar.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QStringList>

#include "FetchFailureTip.h"
#include "cues/CoDriverWarnings.h"
#include "session/CyclePlan.h"
#include "texts/GameTexts.h"
#include "texts/ProgramTexts.h"
#include "texts/Utf8Text.h"

namespace dashwatch::window {

namespace {

struct PanelDesign {
  int width;
  Qt::Alignment alignment;
};
// The index is the panel number used throughout the class, so reordering rows moves a design to
// another readout. Only the horizontal alignment is given; the constructor adds the vertical one.
constexpr std::array<PanelDesign, 5> kPanels = {{
    {120, Qt::AlignHCenter},
    {100, Qt::AlignHCenter},
    {80, Qt::AlignRight},
    {50, Qt::AlignHCenter},
    {50, Qt::AlignLeft},
}};

// Any system other than Metric counts as miles.
bool Miles(const settings::SettingsValues& chosen) {
  return chosen.Units != settings::UnitSystem::Metric;
}

// An unchanged text is left alone, so that it is neither shaped nor laid out again.
void SetPanelText(QLabel* panel, const QString& text) {
  if (panel->text() != text) panel->setText(text);
}

}  // namespace

DashboardStatusBar::DashboardStatusBar(QWidget* window) {
  statusBar_ = new QStatusBar(window);
  statusBar_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar_->setSizeGripEnabled(false);
  statusBar_->setFont(QApplication::font("QStatusBar"));
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    auto* panel = new QLabel(statusBar_);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFixedWidth(kPanels[i].width);
    panel->setAlignment(kPanels[i].alignment | Qt::AlignVCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar_->addWidget(panel);
    panels_[i] = panel;
  }
  // Has to follow the loop: CoDriverPanels takes the finished labels and reads the first one's
  // palette as its plain look.
  coDriverPanels_.emplace(panels_[3], panels_[4]);
}

void DashboardStatusBar::ShowConnection(const session::ConnectionReport& report) {
  // With no report kept, the comparison is always unequal, so the first report after Empty() is
  // shown.
  const bool changed = connection_ != report;
  connection_ = report;
  if (changed) ShowConnectionText();
}

void DashboardStatusBar::ShowConnectionText() {
  const QString note = OlderPluginNote();
  statusBar_->setToolTip(note);
  if (!connection_) {
    panels_[0]->setText({});
    panels_[0]->setToolTip(note);
    return;
  }
  SetPanelText(panels_[0], texts::ProgramTexts::ConnectionStatus(connection_->state));
  const QString failure = connection_->state == telemetry::ConnectionState::NotFound
                              ? FetchFailureTip(connection_->failure, connection_->url)
                              : QString();
  // With at most one of the two texts present, joining them gives that one alone; the line break
  // is added only between two real texts.
  panels_[0]->setToolTip(failure.isEmpty() || note.isEmpty() ? failure + note
                                                             : failure + QLatin1Char('\n') + note);
}

void DashboardStatusBar::ShowOlderPlugins(const std::vector<session::GameEntry>& games) {
  games_ = games;
  ShowConnectionText();
}

QString DashboardStatusBar::OlderPluginNote() const {
  QStringList notes;
  for (const session::GameEntry& entry : games_) {
    for (const plugininstall::BuildPlugin& plugin : entry.plugins) {
      // Without a carried version there is nothing to compare with in the note, so such a plugin
      // is passed over.
      if (plugin.state != plugininstall::PluginState::Older || plugin.carriedVersion.empty()) {
        continue;
      }
      const QString note = texts::GameTexts::OlderPluginNote(
          entry.game.game, texts::FromUtf8(plugin.installedVersion),
          texts::FromUtf8(plugin.carriedVersion));
      // A game's two builds with the same versions make one note.
      if (!notes.contains(note)) notes << note;
    }
  }
  return notes.join(QLatin1Char('\n'));
}

// A readout missing from the list leaves its panel as it was.
void DashboardStatusBar::Show(const session::ReadoutDisplays& readouts) {
  for (const session::ReadoutDisplay& readout : readouts) {
    if (readout.readout == telemetry::Readout::Fuel) {
      SetPanelText(panels_[1], texts::FromUtf8(readout.text));
    } else if (readout.readout == telemetry::Readout::Odometer) {
      SetPanelText(panels_[2], texts::FromUtf8(readout.text));
    }
  }
}

void DashboardStatusBar::ShowTrip(const std::optional<telemetry::TripReadings>& trip,
                                  const settings::SettingsValues& chosen) {
  if (trip) {
    coDriverPanels_->Show(*trip, session::CoDriverChoicesOf(chosen), Miles(chosen));
  } else {
    coDriverPanels_->Clear();
  }
}

void DashboardStatusBar::ShowGameNotRunning(const settings::SettingsValues& chosen) {
  coDriverPanels_->ShowGameNotRunning(session::CoDriverChoicesOf(chosen));
}

void DashboardStatusBar::Empty() {
  // Reset first, so that ShowConnectionText takes its empty branch and panel 0 keeps only the
  // plugin note as its tooltip.
  connection_.reset();
  ShowConnectionText();
  panels_[1]->setText({});
  panels_[2]->setText({});
  coDriverPanels_->EmptyGamePanel();
}

void DashboardStatusBar::RetranslateUi(const settings::SettingsValues& chosen) {
  ShowConnectionText();
  // The status bar shows bare numbers; its tooltips name their units.
  const bool usGallons = chosen.Units == settings::UnitSystem::UsCustomary;
  // Gallons depend on UsCustomary alone, whereas miles apply to every non-metric system, so the
  // two tooltips are chosen by different tests.
  panels_[1]->setToolTip(usGallons ? tr("Fuel / tank capacity (US gallons)")
                                   : tr("Fuel / tank capacity (litres)"));
  panels_[2]->setToolTip(Miles(chosen) ? tr("Odometer (miles)") : tr("Odometer (km)"));
  coDriverPanels_->Refresh(session::CoDriverChoicesOf(chosen), Miles(chosen));
}

// No layout places the bar, so this has to run again after each resize. A client height of 300
// puts its top at 300 - 19 = 281.
void DashboardStatusBar::Dock(int width, int height) {
  // Docked to the bottom edge, full width, in both heights.
  statusBar_->setGeometry(0, height - kHeight, width, kHeight);
}

}  // namespace dashwatch::window
