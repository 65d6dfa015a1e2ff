// The co-driver's side of the scripted drive, read through the dashboard's own trip reader:
// when each warning comes in the loop, and the documents of a paused game and of none.
#include <gtest/gtest.h>

#include <string>

#include "DashboardMembers.h"
#include "ScriptedDrive.h"
#include "telemetry/TelemetryDocument.h"
#include "telemetry/TripReader.h"

namespace dashwatch::tools_test {
namespace {

using sim::GameMode;
using sim::ScriptedDocument;
using telemetry::GameSeconds;
using telemetry::TripReadings;

constexpr double kLoop = 240.0;
constexpr GameSeconds kHalfHour{30 * 60};

TripReadings TripAt(double t, GameMode mode = GameMode::Driving) {
  auto document = telemetry::TelemetryDocument::Parse(ScriptedDocument(t, mode));
  if (!document) throw std::logic_error("the drive's document does not parse");
  return telemetry::ReadTrip(*document);
}

// The warnings a co-driver gives, in the order the loop brings them, with the real seconds
// into the loop from which each holds (the times TripScript.h promises, to 0.1 s).
struct Crossing {
  const char* what;
  double from;
  bool (*holds)(const TripReadings&);
};
const Crossing kCrossings[] = {
    {"rest stop within 30 min", 47.4,
     [](const TripReadings& t) { return t.untilRestStop && *t.untilRestStop < kHalfHour; }},
    {"fuel warning", 104.2, [](const TripReadings& t) { return t.fuelWarningOn == true; }},
    {"rest stop due", 142.1,
     [](const TripReadings& t) { return t.untilRestStop == GameSeconds{0}; }},
    {"fuel short of the destination", 158.6, &telemetry::RangeShortOfRoute},
    {"delivery late", 200.1,
     [](const TripReadings& t) {
       const auto slack = telemetry::DeliverySlack(t);
       return slack && *slack < GameSeconds{0};
     }},
};

TEST(TripScript, EachWarningComesAtItsTimeAndHoldsToTheLoopsEnd) {
  for (const double loopStart : {0.0, kLoop, 7 * kLoop}) {
    for (double into = 0.0; into < kLoop; into += 0.1) {
      const TripReadings trip = TripAt(loopStart + into);
      for (const Crossing& crossing : kCrossings) {
        if (std::abs(into - crossing.from) < 0.1) continue;  // the crossing itself
        EXPECT_EQ(crossing.holds(trip), into > crossing.from)
            << crossing.what << " at " << into << " s into the loop from " << loopStart;
      }
    }
  }
}

TEST(TripScript, StartsOnTimeWithTheClockTheJobAndTheRouteConsistent) {
  const TripReadings start = TripAt(0.0);
  EXPECT_EQ(start.untilRestStop, GameSeconds{45 * 60});
  EXPECT_EQ(start.fuelLitres, 211.0);
  EXPECT_EQ(start.routeKm, 391.0);
  EXPECT_EQ(telemetry::DeliverySlack(start), GameSeconds{3612});
  for (const double t : {0.0, 33.3, 101.7, 239.9, 1000.0}) {
    SCOPED_TRACE(t);
    const TripReadings trip = TripAt(t);
    EXPECT_EQ(telemetry::StateOf(trip), telemetry::GameState::Driving);
    EXPECT_EQ(trip.timeScale, 19.0);
    ASSERT_TRUE(trip.gameTime && trip.jobDeadline && trip.jobRemaining);
    EXPECT_EQ(*trip.jobDeadline, *trip.gameTime + *trip.jobRemaining);
    // The game's clock runs at the time scale, in the same dates the reader reads.
    EXPECT_EQ(*trip.gameTime - *TripAt(0.0).gameTime,
              GameSeconds{static_cast<long long>(t * 19.0)});
  }
}

TEST(TripScript, TheClockStaysReadableAcrossMonthsAndYears) {
  // 10^5 s and 2*10^6 s of driving are 22 and 440 days of game time.
  for (const double t : {100000.0, 2000000.0}) {
    SCOPED_TRACE(t);
    const TripReadings trip = TripAt(t);
    ASSERT_TRUE(trip.gameTime);
    EXPECT_EQ(*trip.gameTime - *TripAt(0.0).gameTime, GameSeconds{static_cast<long long>(t * 19)});
  }
}

// A paused game stands still: whenever it is asked, the drive of the moment it was paused,
// with only the flag to tell the two apart.
TEST(TripScript, PausedTheDriveIsFrozenWithOnlyTheFlagChanged) {
  std::string frozen = ScriptedDocument(sim::kPausedAtSeconds);
  const auto flag = frozen.find(R"("paused":false)");
  ASSERT_NE(flag, std::string::npos);
  frozen.replace(flag, 14, R"("paused":true)");
  for (const double t : {0.0, 1.0, 47.4, 150.0, kLoop + sim::kPausedAtSeconds, 100000.0}) {
    EXPECT_EQ(ScriptedDocument(t, GameMode::Paused), frozen) << t;
  }
  const TripReadings paused = TripAt(150.0, GameMode::Paused);
  EXPECT_EQ(telemetry::StateOf(paused), telemetry::GameState::Paused);
  EXPECT_EQ(paused.untilRestStop, GameSeconds{610});
  EXPECT_EQ(paused.fuelWarningOn, true);
  const DashboardMembers shown = ReadDashboardMembers(ScriptedDocument(150.0, GameMode::Paused));
  EXPECT_EQ(shown.speed, 88.0);
  EXPECT_EQ(shown.speedLimit, 90.0);
}

TEST(TripScript, WithoutTheGameADocumentOfZeros) {
  const std::string document = ScriptedDocument(150.0, GameMode::NotRunning);
  const DashboardMembers shown = ReadDashboardMembers(document);  // still every member
  EXPECT_EQ(shown.speed, 0.0);
  EXPECT_EQ(shown.odometer, 0.0);
  EXPECT_EQ(shown.fuel, 0.0);
  EXPECT_EQ(shown.fuelCapacity, 0.0);
  EXPECT_EQ(shown.x, 0.0);
  EXPECT_EQ(shown.speedLimit, 0.0);

  TripReadings expected;
  expected.connected = false;
  expected.paused = false;
  expected.gameTime = expected.untilRestStop = GameSeconds{0};
  expected.jobRemaining = expected.jobDeadline = expected.routeTime = GameSeconds{0};
  expected.fuelLitres = 0.0;
  expected.fuelWarningOn = false;
  expected.routeKm = 0.0;  // the time scale and the consumption of 0 read as none
  EXPECT_EQ(TripAt(150.0, GameMode::NotRunning), expected);
  EXPECT_EQ(ScriptedDocument(10.0, GameMode::NotRunning), document);
}

}  // namespace
}  // namespace dashwatch::tools_test
