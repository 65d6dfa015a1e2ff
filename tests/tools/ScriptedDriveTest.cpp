// The built-in drive, read through the same members the dashboard reads.
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "DashboardMembers.h"
#include "ScriptedDrive.h"

namespace dashwatch::tools_test {
namespace {

using sim::ScriptedDocument;

constexpr double kPoll = 0.2;  // the dashboard's cadence
constexpr double kLoop = 240.0;

DashboardMembers At(double t) {
  return ReadDashboardMembers(ScriptedDocument(t));
}

// What the dashboard makes of the speed: whole km/h of its magnitude.
int ShownSpeed(const DashboardMembers& m) {
  return static_cast<int>(std::fabs(m.speed));
}

TEST(ScriptedDrive, EveryDocumentIsAnObjectWithTheDashboardMembers) {
  double lastOdometer = 0.0;
  for (double t = 0.0; t <= 2 * kLoop; t += kPoll) {
    SCOPED_TRACE(t);
    const std::string document = ScriptedDocument(t);
    EXPECT_GE(document.size(), 2500U);
    EXPECT_LE(document.size(), 5000U);
    DashboardMembers m;
    ASSERT_NO_THROW(m = ReadDashboardMembers(document));
    EXPECT_GE(m.odometer, lastOdometer);
    lastOdometer = m.odometer;
    EXPECT_GT(m.fuel, 0.0);
    EXPECT_LE(m.fuel, m.fuelCapacity);
    EXPECT_GT(m.engineRpm, 500.0);
  }
}

// The drive's story at a few moments. Climb: +1 uphill, -1 downhill, 0 flat over the next
// second. A gear of kForward means any forward gear.
constexpr int kForward = 100;
struct Moment {
  double time;
  int limit;
  int gear;
  double cruise;
  int climb;
};
const Moment kMoments[] = {
    {2, 0, 0, 0, 0},            // parked in neutral, no limit
    {15, 60, kForward, 0, 1},   // moving off uphill under a limit of 60
    {35, 40, kForward, 0, -1},  // the limit dropped; downhill
    {45, 80, kForward, 0, 0},   // the limit rose; flat
    {60, 0, kForward, 0, 1},    // the limit ended; uphill
    {96, 90, 12, 88, 0},        // cruise control at 88 under 90
    {105, 90, 12, 88, -1},     {135, 70, kForward, 70, 1}, {170, 80, kForward, 80, -1},
    {225, 30, -1, 0, 0},  // reversing
    {235, 30, 0, 0, 0},   // parked again
};

TEST(ScriptedDrive, FollowsItsStory) {
  for (const Moment& moment : kMoments) {
    SCOPED_TRACE(moment.time);
    const DashboardMembers m = At(moment.time);
    EXPECT_EQ(static_cast<int>(m.speedLimit), moment.limit);
    if (moment.gear == kForward) {
      EXPECT_GE(m.displayedGear, 1);
    } else {
      EXPECT_EQ(m.displayedGear, moment.gear);
    }
    EXPECT_EQ(m.cruiseControlSpeed, moment.cruise);
    const double rise = At(moment.time + 1.0).y - m.y;
    const int climb = rise > 0.3 ? 1 : (rise < -0.3 ? -1 : (std::fabs(rise) < 0.1 ? 0 : 9));
    EXPECT_EQ(climb, moment.climb) << "rise " << rise;
    if (moment.gear == -1) {
      EXPECT_LT(m.speed, 0.0);
    }
  }
}

TEST(ScriptedDrive, FirstMinuteChangesTheLimitOftenAndGoesOverIt) {
  std::set<std::string> kinds;
  double lastChange = 0.0;
  double longestGap = 0.0;
  int changes = 0;
  bool overSpeed = false;
  int previous = 0;
  for (double t = kPoll; t <= 60.0; t += kPoll) {
    const DashboardMembers m = At(t);
    const int limit = static_cast<int>(m.speedLimit);
    if (limit != previous) {
      kinds.insert(previous == 0      ? "start"
                   : limit == 0       ? "end"
                   : limit < previous ? "drop"
                                      : "rise");
      longestGap = std::max(longestGap, t - lastChange);
      lastChange = t;
      ++changes;
    }
    overSpeed = overSpeed || (limit > 0 && ShownSpeed(m) > limit + 2 && t < 30.0);
    previous = limit;
  }
  EXPECT_GE(changes, 4);
  EXPECT_LE(longestGap, 20.0);
  EXPECT_EQ(kinds, (std::set<std::string>{"start", "drop", "rise", "end"}));
  EXPECT_TRUE(overSpeed) << "no stretch more than 2 km/h over the limit in the first 30 s";
}

// The dashboard's gradient rule: the height rounded to hundredths against the last judged
// one, judged while the shown speed is above 10.
TEST(ScriptedDrive, HillsAreSteepEnoughToTellBetweenPolls) {
  std::map<int, int> judgements;  // +1 uphill, -1 downhill, 0 flat
  double last = 0.0;
  for (double t = 0.0; t < kLoop; t += kPoll) {
    const DashboardMembers m = At(t);
    if (ShownSpeed(m) <= 10) {
      continue;
    }
    const double rounded = std::round(m.y * 100.0) / 100.0;
    ++judgements[rounded > last + 0.08 ? 1 : (rounded < last - 0.08 ? -1 : 0)];
    last = rounded;
  }
  EXPECT_GE(judgements[1], 50);
  EXPECT_GE(judgements[-1], 50);
  EXPECT_GE(judgements[0], 50);
}

TEST(ScriptedDrive, CoversEveryGearAndCruiseControlOnAndOff) {
  std::set<std::int64_t> gears;
  bool cruiseOn = false;
  bool cruiseOff = false;
  for (double t = 0.0; t < kLoop; t += kPoll) {
    const DashboardMembers m = At(t);
    gears.insert(m.displayedGear);
    cruiseOn = cruiseOn || m.cruiseControlSpeed > 0.0;
    cruiseOff = cruiseOff || m.cruiseControlSpeed == 0.0;
  }
  for (std::int64_t gear = -1; gear <= 12; ++gear) {
    EXPECT_TRUE(gears.count(gear)) << "gear " << gear;
  }
  EXPECT_TRUE(cruiseOn);
  EXPECT_TRUE(cruiseOff);
}

TEST(ScriptedDrive, IsDeterministicAndLoops) {
  EXPECT_EQ(ScriptedDocument(37.3), ScriptedDocument(37.3));
  EXPECT_EQ(ScriptedDocument(-5.0), ScriptedDocument(0.0));
  EXPECT_EQ(ScriptedDocument(std::numeric_limits<double>::quiet_NaN()), ScriptedDocument(0.0));
  for (const double t : {0.0, 23.0, 101.5, 225.0}) {
    SCOPED_TRACE(t);
    const DashboardMembers first = At(t);
    const DashboardMembers again = At(t + kLoop);
    EXPECT_EQ(first.speed, again.speed);
    EXPECT_EQ(first.speedLimit, again.speedLimit);
    EXPECT_EQ(first.y, again.y);
    EXPECT_GT(again.odometer, first.odometer + 1.0);  // a loop is several kilometres
    EXPECT_EQ(again.fuel, first.fuel);                // each loop starts with the tank topped up
  }
}

TEST(ScriptedDrive, NumbersKeepTheirPointUnderACommaLocale) {
  const std::string plain = ScriptedDocument(101.3);
  std::locale comma;
  try {
    comma = std::locale("de_DE.UTF-8");
  } catch (const std::runtime_error&) {
    GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
  }
  const std::locale previous = std::locale::global(comma);
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  const std::string underComma = ScriptedDocument(101.3);
  std::locale::global(previous);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(underComma, plain);
}

}  // namespace
}  // namespace dashwatch::tools_test
