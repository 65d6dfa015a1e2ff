// The session's cycle from the fetched document to what its signals carry, against a real
// server on loopback: the order of the steps, the units, a halt, Stop.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SessionHarness.h"
#include "telemetry/ConversionError.h"

namespace dashwatch::session::test {
namespace {

using ::testing::ElementsAre;

// Passes the server's own port on as text and leaves every other setting at its default. Each test
// declares the server before the harness, so the session is destroyed first and never polls a
// server that is gone.
settings::SettingsValues PollingValues(const DocumentServer& server) {
  settings::SettingsValues values;
  values.Adress = "http://127.0.0.1";
  values.Port = server.Port();
  return values;
}

TEST(SessionCycle, ShowsEachStepInTheOrderOfTheCycle) {
  DocumentServer server;
  server.Serve(Document(90, 10.0));
  SessionHarness harness(PollingValues(server));
  harness.Session().Start();
  ASSERT_TRUE(harness.WaitForCycles(1));
  // The served numbers reach the texts by different roads: the speed 87.6543, the engine's 1432.9
  // and the fuel's 432.6 lose their fraction, while the odometer's 123456.78 is rounded to one
  // decimal.
  EXPECT_THAT(harness.Record().log,
              ElementsAre("connection Connected", "Speed= 87", "CruiseSpeed= 80",
                          "Odometer=123456.8", "Gear=11", "EngineRpm=1432 rpm",
                          "Fuel=  432 /  1400", "gradient Uphill", "Limit= 90", "trip"));
  EXPECT_EQ(harness.Session().Planner().LimitCue().LastLimit(), 90);
  EXPECT_FALSE(harness.Session().Planner().OverSpeed().OverSpeedLatched());
}

TEST(SessionCycle, NoAnswerShowsNotFoundAndTheDashesAndForgetsTheTrip) {
  DocumentServer server;
  server.Serve("", 404);
  SessionHarness harness(PollingValues(server));
  harness.Session().Start();
  ASSERT_TRUE(harness.WaitForCycles(1));
  // After a 404 the odometer, gear, engine and fuel get no entry at all; only the speeds and the
  // limit turn into dashes, and the trip is reported as absent.
  EXPECT_THAT(harness.Record().log, ElementsAre("connection NotFound", "Speed= - ",
                                                "CruiseSpeed= - ", "Limit= - ", "no trip"));
}

TEST(SessionCycle, UnitsChangeTheMeasuredTextsAtOnceAndNeverTheCues) {
  DocumentServer server;
  server.Serve(Document(90));
  SessionHarness harness(PollingValues(server));
  harness.Session().Start();
  ASSERT_TRUE(harness.WaitForCycles(1));
  harness.Session().Stop();
  // Measured after Stop, so that the entries of the cycle and of Stop itself stay out of the
  // comparison.
  const std::size_t before = harness.Record().log.size();
  settings::SettingsValues values = harness.Settings().Values();
  values.Units = settings::UnitSystem::UsCustomary;
  // No event loop runs between this call and the reading of the log, so the new texts have to be
  // signalled from within Change.
  harness.Settings().Change(values);
  // Stop forgot the fuel and the odometer, as it emptied their panels.
  const std::vector<std::string> after(harness.Record().log.begin() + static_cast<long>(before),
                                       harness.Record().log.end());
  // 87.6543 km/h is 54.47 mph, 80 is 49.7 and 90 is 55.9, shown as 54, 50 and 56. The planner's
  // limit below stays 90, because it is kept in km/h.
  EXPECT_THAT(after, ElementsAre("Speed= 54", "CruiseSpeed= 50", "Limit= 56"));
  EXPECT_EQ(harness.Session().Planner().LimitCue().LastLimit(), 90);
}

// The same drive sounds the same cues in km/h and in mph: the limit cue, the alarm's latch and
// the gradient's height after every cycle.
TEST(SessionCycle, EveryUnitSoundsTheSameCues) {
  // Each document gives limit, height and speed in km/h and metres. The numbers lie close together
  // on purpose: 62.9 and 63 km/h are both about 39 mph, and the limits 104.6 and 105 both about 65
  // mph, so cues worked out from rounded mph would differ from the metric run.
  const std::vector<std::string> drive = {
      Document(60, 10, 50),      Document(60, 10.2, 62.9),  Document(60, 10.1, 63),
      Document(104.6, 9.9, 104), Document(105, 9.5, 108.5), Document(0, 9.5, 80),
  };
  struct State {
    int lastLimit;
    bool latched;
    float lastHeight;
    bool operator==(const State&) const = default;
  };
  std::vector<std::vector<State>> runs;
  // Every unit gets a fresh server and session, so no latch, limit or height carries over from the
  // run before.
  for (const auto units : {settings::UnitSystem::Metric, settings::UnitSystem::UsCustomary}) {
    DocumentServer server;
    server.Serve(drive[0]);
    settings::SettingsValues values = PollingValues(server);
    values.Units = units;
    SessionHarness harness(values);
    harness.Session().Start();
    std::vector<State> states;
    for (const std::string& document : drive) {
      server.Serve(document);
      // Two cycles, because the first one reported may have fetched its document just before Serve
      // replaced it; the second has asked since.
      ASSERT_TRUE(harness.WaitForCycles(2));
      const CyclePlanner& planner = harness.Session().Planner();
      states.push_back({planner.LimitCue().LastLimit(), planner.OverSpeed().OverSpeedLatched(),
                        planner.Gradient().LastHeight()});
    }
    runs.push_back(states);
  }
  EXPECT_TRUE(runs[0] == runs[1]);
  EXPECT_TRUE(runs[0][2].latched);   // 63 over 60
  EXPECT_FALSE(runs[0][1].latched);  // 62.9 is not
  EXPECT_TRUE(runs[0][4].latched);   // 108 over 105
}

TEST(SessionCycle, AValueThatDoesNotConvertHaltsPollingAfterTheTextsBeforeIt) {
  DocumentServer server;
  // The first "80.0" in the text is the cruise control's speed, which becomes the JSON string "x".
  // A document with a speed of 80 would match earlier and spoil the speed instead.
  server.Serve(Document(90).replace(Document(90).find("80.0"), 4, "\"x\""));
  SessionHarness harness(PollingValues(server));
  harness.Session().Start();
  ASSERT_TRUE(harness.WaitFor([&] { return harness.Record().halted.has_value(); }));
  // The speed is already shown when the cruise speed fails to convert, so a cycle shows its values
  // one by one and does not check the whole document first.
  EXPECT_THAT(harness.Record().log, ElementsAre("connection Connected", "Speed= 87",
                                                "halted '\"x\"' is not a floating-point number"));
  // Halted: no later cycle asks again, and the session still counts as polling.
  const std::size_t requests = server.Requests();
  SessionHarness::Pause(600);
  EXPECT_EQ(server.Requests(), requests);
  EXPECT_TRUE(harness.Session().Polling());
}

TEST(SessionCycle, StopEmptiesTheStatusAndEndsTheEpisode) {
  DocumentServer server;
  server.Serve(Document(60, 10.0, 80.0));
  SessionHarness harness(PollingValues(server));
  harness.Session().Start();
  ASSERT_TRUE(harness.WaitForCycles(1));
  // 80 under a limit of 60 sets the latch, which gives Stop something to clear.
  EXPECT_TRUE(harness.Session().Planner().OverSpeed().OverSpeedLatched());
  harness.Session().Stop();
  // Read without running the event loop again, so this also checks that the signal comes before
  // Stop returns. Unlike a halt, Stop ends the polling state too.
  EXPECT_EQ(harness.Record().log.back(), "emptied");
  EXPECT_FALSE(harness.Session().Planner().OverSpeed().OverSpeedLatched());
  EXPECT_FALSE(harness.Session().Polling());
}

TEST(SessionCycle, ACueBufferTooSmallIsToldAtEveryCueOfTheLimit) {
  DocumentServer server;
  server.Serve(Document(90));
  settings::SettingsValues values = PollingValues(server);
  values.SEBufferSize = 1000;  // the sounds take about 4.4 kB
  values.SEVolume = 50;
  SessionHarness harness(values);
  // Written once the harness has moved into its temporary directory, and before Start. 50 ms at
  // 44100 Hz are 2205 samples of two bytes, 4410 bytes against a buffer of 1000.
  SessionHarness::WriteSound("se1.wav", std::chrono::milliseconds(50));
  SessionHarness::WriteSound("se2.wav", std::chrono::milliseconds(50));
  harness.Session().Start();
  ASSERT_TRUE(harness.WaitForCycles(1));
  server.Serve(Document(60));
  // One problem comes from the limit of 90 and one from the change to 60. Waiting for both also
  // guarantees that the first has entries after it, which the look at its neighbour below relies
  // on.
  ASSERT_TRUE(harness.WaitFor([&] { return harness.Logged("cue problem").size() == 2; }));
  // Told in the cycle's cue step: after the limit is shown, before the co-driver's step.
  const std::vector<std::string>& log = harness.Record().log;
  const auto told = std::find(log.begin(), log.end(), "cue problem");
  EXPECT_EQ(*(told - 1), "Limit= 90");
  EXPECT_EQ(*(told + 1), "trip");
}

}  // namespace
}  // namespace dashwatch::session::test
