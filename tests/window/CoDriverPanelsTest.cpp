// The co-driver's status panels in the real window on the offscreen platform: what a
// document's game, fuel, job and route members show, in the units and with the subjects the
// user chose.
#include <string>

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QTest>

#include "FakeSteamHome.h"
#include "RawPort.h"
#include "TripDocument.h"
#include "WindowHarness.h"

namespace dashwatch::window {
namespace {

using testsupport::Trip;
using testsupport::TripDocument;

struct PanelShown {
  QString text;
  QString tip;
  bool marked = false;
};

class CoDriverPanelsTest : public test::WindowTest {
 protected:
  // The window in English, its server a port that nothing answers: the test shows cycles.
  void OpenInEnglish(const std::string& options = {}) {
    WriteSettings("[Option]\nAdress=http://127.0.0.1\nPort=1\nLanguage=en\n" + options);
    Open();
    plainText_ = StatusPanel(3)->palette().color(QPalette::WindowText);
  }
  void ShowCycle(const Trip& trip) const {
    static_cast<session::PollLoop::Cycle&>(Session()).EndCycle(TripDocument(trip), {}, {});
  }
  QLabel* StatusPanel(int index) const {
    return Find<QLabel>(QStringLiteral("StatusPanel%1").arg(index));
  }
  PanelShown Shown(int index) const {
    const QLabel* panel = StatusPanel(index);
    return {panel->text(), panel->toolTip(),
            panel->palette().color(QPalette::WindowText) != plainText_};
  }
  void Check(const QString& name, bool on) const { Find<QCheckBox>(name)->setChecked(on); }

  QColor plainText_;
};

Trip Driving() {
  return {};
}

Trip RestSoonShortOfFuelAndLate() {
  Trip trip;
  trip.game = R"("connected":true,"paused":false,"nextRestStopTime":"0001-01-01T00:29:10Z")";
  trip.fuel = R"("fuel":60.0,"fuelAverageConsumption":0.5,"fuelWarningOn":true)";
  trip.job = R"("remainingTime":"0001-01-01T01:00:00Z","deadlineTime":"0001-01-06T08:30:00Z")";
  trip.route = R"("estimatedTime":"0001-01-01T01:20:00Z","estimatedDistance":180000)";
  return trip;
}

// What a server sends while the game is not running: zeros and zero dates.
Trip NotRunning() {
  Trip trip;
  trip.game = R"("connected":false,"paused":true,"nextRestStopTime":"0001-01-01T00:00:00Z")";
  trip.fuel = R"("fuel":0.0,"fuelAverageConsumption":0.0,"fuelWarningOn":false)";
  trip.job = R"("remainingTime":"0001-01-01T00:00:00Z","deadlineTime":"0001-01-01T00:00:00Z")";
  trip.route = R"("estimatedTime":"0001-01-01T00:00:00Z","estimatedDistance":0)";
  return trip;
}

struct PanelCase {
  const char* name;
  Trip trip;
  std::string options;
  PanelShown game;
  PanelShown range;
};

TEST_F(CoDriverPanelsTest, ShowTheGameTheRestStopTheRangeAndTheSlackInTheUnitsChosen) {
  Trip paused = Driving();
  paused.game = R"("connected":true,"paused":true,"nextRestStopTime":"0001-01-01T05:00:00Z")";
  Trip due = Driving();
  due.game = R"("connected":true,"paused":false,"nextRestStopTime":"0001-01-01T00:00:00Z")";
  Trip bridge = Driving();  // a peer bridge's empty strings and a zero consumption
  bridge.game = R"("connected":true,"paused":false,"nextRestStopTime":"")";
  bridge.fuel = R"("fuel":300.0,"fuelAverageConsumption":0,"fuelWarningOn":"")";
  bridge.job = R"("remainingTime":"","deadlineTime":"")";
  Trip farOff = Driving();  // a rest stop in the year 9999, a clock that hardly moves
  farOff.game = R"("connected":true,"paused":false,"timeScale":1e-17,)"
                R"("nextRestStopTime":"9999-12-31T23:59:59Z")";
  Trip endlessFuel = Driving();  // a full tank over a consumption averaged over a few metres
  endlessFuel.fuel = R"("fuel":1e308,"fuelAverageConsumption":1e-10,"fuelWarningOn":false)";
  Trip endlessRoute = endlessFuel;
  endlessRoute.route = R"("estimatedTime":"0001-01-01T01:50:00Z","estimatedDistance":2e8)";
  // What the driving trip shows, and an empty panel.
  const PanelShown restAsDriving{"8:59",
                                 "Next rest stop in 8 h 59 min of game time\n"
                                 "About 29 min of real time"};
  const PanelShown rangeAsDriving{
      "600",
      "Fuel range 600 km at the average consumption\n"
      "180 km to the destination\nDelivery on time, 1 h 10 min to spare"};
  const PanelShown empty{"", ""};
  const PanelCase cases[] = {
      {"driving", Driving(), "", restAsDriving, rangeAsDriving},
      {"rest soon, short of fuel, late",
       RestSoonShortOfFuelAndLate(),
       "",
       {"0:30", "Next rest stop in 30 min of game time", true},
       {"!120",
        "Fuel range 120 km at the average consumption\n180 km to the destination\n"
        "The fuel will not reach the destination\nThe game's low-fuel warning is on\n"
        "Delivery late by 20 min",
        true}},
      {"the same in US units",
       RestSoonShortOfFuelAndLate(),
       "Units=imperial\n",
       {"0:30", "Next rest stop in 30 min of game time", true},
       {"!74",
        "Fuel range 74 mi at the average consumption\n112 mi to the destination\n"
        "The fuel will not reach the destination\nThe game's low-fuel warning is on\n"
        "Delivery late by 20 min",
        true}},
      {"rest due", due, "", {"0:00", "Rest stop due now", true}, rangeAsDriving},
      {"not running",
       NotRunning(),
       "",
       {"Offline", "The telemetry server answers, but the game is not running"},
       empty},
      {"paused", paused, "", {"Paused", "The game is paused"}, rangeAsDriving},
      {"bridge", bridge, "", empty, empty},
      // The panel's clock at its widest, the whole time in the tooltip; a time scale that is
      // no speed of a game's clock tells no real time.
      {"a rest stop years away",
       farOff,
       "",
       {"99:59", "Next rest stop in 87649416 h 0 min of game time", false},
       rangeAsDriving},
      // A range at the widest shown is "more than" that, never short of a longer route.
      {"a range and a route beyond the widest shown",
       endlessRoute,
       "",
       restAsDriving,
       {"99999",
        "Fuel range more than 99999 km at the average consumption\n"
        "More than 99999 km to the destination\nDelivery on time, 1 h 10 min to spare"}},
      {"a range beyond the widest shown in US units",
       endlessFuel,
       "Units=imperial\n",
       restAsDriving,
       {"62136",
        "Fuel range more than 62136 mi at the average consumption\n112 mi to the destination\n"
        "Delivery on time, 1 h 10 min to spare"}},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenInEnglish(c.options);
    ShowCycle(c.trip);
    const PanelShown game = Shown(3);
    EXPECT_EQ(game.text, c.game.text);
    EXPECT_EQ(game.tip, c.game.tip);
    EXPECT_EQ(game.marked, c.game.marked);
    const PanelShown range = Shown(4);
    EXPECT_EQ(range.text, c.range.text);
    EXPECT_EQ(range.tip, c.range.tip);
    EXPECT_EQ(range.marked, c.range.marked);
  }
}

TEST_F(CoDriverPanelsTest, SubjectsSwitchedOffLeaveTheirPanelsAtOnceAndAllOffLeaveBothEmpty) {
  OpenInEnglish();
  ShowCycle(RestSoonShortOfFuelAndLate());
  // The fuel off: the panel shows the slack as a clock, marked while late.
  Check("FuelRangeCheck", false);
  EXPECT_EQ(Shown(4).text, "-0:20");
  EXPECT_TRUE(Shown(4).marked);
  EXPECT_EQ(Shown(4).tip, "Delivery late by 20 min");
  ShowCycle(Driving());
  EXPECT_EQ(Shown(4).text, "+1:10");
  EXPECT_FALSE(Shown(4).marked);
  Check("RestStopCheck", false);
  EXPECT_EQ(Shown(3).text, "");
  // All three off: nothing in either panel, not even the game's state.
  Check("DeadlineCheck", false);
  EXPECT_EQ(Shown(4).text, "");
  EXPECT_EQ(Shown(4).tip, "");
  ShowCycle(NotRunning());
  EXPECT_EQ(Shown(3).text, "");
  form_->SaveSettings();
  const std::string saved = ReadSettings();
  EXPECT_NE(saved.find("RestStop=0\r\nFuelRange=0\r\nDeadline=0\r\n"), std::string::npos) << saved;
  // On again: the last readings show at once.
  Check("RestStopCheck", true);
  EXPECT_EQ(Shown(3).text, "Offline");
}

TEST_F(CoDriverPanelsTest, StopEmptiesTheGamesPanelAndTheRangeStaysAsTheReadoutsDo) {
  OpenInEnglish();
  Click("Button1");
  ShowCycle(RestSoonShortOfFuelAndLate());
  Click("Button1");
  EXPECT_EQ(Shown(3).text, "");
  EXPECT_EQ(Shown(3).tip, "");
  EXPECT_FALSE(Shown(3).marked);
  EXPECT_EQ(Shown(4).text, "!120");
  // A change of units redraws the range, not the emptied panel.
  Find<QComboBox>("UnitsChoice")->setCurrentIndex(1);
  EXPECT_EQ(Shown(3).text, "");
  EXPECT_EQ(Shown(4).text, "!74");
}

// Nothing answers on this computer: with Dashwatch's plugin in a game, the game is not running;
// without it, as before, nothing is known of the game. Panel 0 says "Server not found" either
// way.
TEST_F(CoDriverPanelsTest, ARefusedConnectionWithThePluginInAGameSaysTheGameIsNotRunning) {
  for (const bool pluginInstalled : {true, false}) {
    SCOPED_TRACE(pluginInstalled ? "plugin installed" : "no plugin");
    const testsupport::FakeSteamHome steam(
        Directory() / (pluginInstalled ? "home-with" : "home-without"), pluginInstalled);
    steam_ = {steam.Home(), {}};
    const testsupport::RawPort refusing(false);
    WriteSettings("[Option]\nAdress=http://127.0.0.1\nPort=" + refusing.Port() + "\nLanguage=en\n");
    Open();
    Click("Button1");
    ASSERT_TRUE(WaitFor([&] { return Panel(0) == "Server not found"; }));
    QTest::qWait(500);
    EXPECT_EQ(Shown(3).text, pluginInstalled ? "Offline" : "");
    EXPECT_EQ(Shown(3).tip, pluginInstalled ? "The game is not running" : "");
    EXPECT_EQ(Panel(0), "Server not found");
    form_.reset();
  }
}

// Without a document the game's state and the trip are unknown: a countdown left on show
// would look live. The next document shows them again.
TEST_F(CoDriverPanelsTest, ACycleWithoutADocumentEmptiesBothPanels) {
  OpenInEnglish();
  auto& cycle = static_cast<session::PollLoop::Cycle&>(Session());
  for (const std::string& noDocument : {std::string(), std::string("<html>busy</html>")}) {
    ShowCycle(RestSoonShortOfFuelAndLate());
    ASSERT_EQ(Shown(3).text, "0:30");
    cycle.EndCycle(noDocument, {.kind = telemetry::FetchFailureKind::ConnectionRefused},
                   "http://127.0.0.1:1/");
    for (const int panel : {3, 4}) {
      EXPECT_EQ(Shown(panel).text, "");
      EXPECT_EQ(Shown(panel).tip, "");
      EXPECT_FALSE(Shown(panel).marked);
    }
    Find<QComboBox>("UnitsChoice")->setCurrentIndex(1);  // nothing comes back
    EXPECT_EQ(Shown(4).text, "");
    Find<QComboBox>("UnitsChoice")->setCurrentIndex(0);
  }
}

}  // namespace
}  // namespace dashwatch::window
