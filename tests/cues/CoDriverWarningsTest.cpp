// What the co-driver says over a scripted drive: each warning once per crossing, in the order
// rest stop, fuel, delivery; nothing while paused or not running; the re-arm margins; values
// that do not read between readings; what the voice could not say.
#include "cues/CoDriverWarnings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dashwatch::cues {
namespace {

using std::chrono::minutes;
using telemetry::TripReadings;

enum class Game { Driving, Paused, NotRunning };

constexpr double kLitresPerKm = 0.5;
constexpr minutes kRouteTime{180};
constexpr telemetry::GameSeconds kClock{5 * 24 * 3600};  // the game's time of day, day 6
// A value the server does not send in a form that reads (missing, "", malformed).
constexpr std::nullopt_t kUnread = std::nullopt;
// The delivery's slack when the document says there is no job: deadline and remaining
// time both the zero date.
constexpr int kNoJob = std::numeric_limits<int>::min();

// One poll cycle, with the figures the rule reads.
struct Cycle {
  Game game;
  std::optional<int> restMin;       // until the rest stop
  std::optional<double> rangeKm;    // kUnread: the consumption does not read
  std::optional<double> routeKm;    // 0: no route
  std::optional<bool> fuelWarning;  // the game's own
  // The delivery's slack, from the deadline and the game's clock. kUnread: the deadline does
  // not read and the remaining time is the zero date, which tells nothing.
  std::optional<int> slackMin;
  std::string on;  // the subjects switched on: R rest stop, F fuel, D deadline
  std::vector<std::string> said;
  // Before this cycle: warnings the voice could not say.
  std::vector<CoDriverWarningKind> forget = {};
};

TripReadings Readings(const Cycle& cycle) {
  TripReadings trip;
  trip.connected = cycle.game != Game::NotRunning;
  trip.paused = cycle.game == Game::Paused;
  trip.gameTime = kClock;
  if (cycle.restMin) trip.untilRestStop = minutes(*cycle.restMin);
  trip.fuelLitres = cycle.rangeKm.value_or(100) * kLitresPerKm;
  if (cycle.rangeKm) trip.litresPerKm = kLitresPerKm;
  trip.fuelWarningOn = cycle.fuelWarning;
  trip.routeKm = cycle.routeKm;
  trip.routeTime = kRouteTime;
  if (cycle.slackMin == kNoJob) {
    trip.jobDeadline = trip.jobRemaining = telemetry::GameSeconds{0};
  } else if (cycle.slackMin) {
    trip.jobDeadline = kClock + kRouteTime + minutes(*cycle.slackMin);
    // As servers write it: the zero date once the deadline has passed.
    trip.jobRemaining = std::max(*trip.jobDeadline - kClock, telemetry::GameSeconds{0});
  } else {
    trip.jobRemaining = telemetry::GameSeconds{0};
  }
  return trip;
}

CoDriverChoices Choices(const std::string& on) {
  return {.restStop = on.find('R') != std::string::npos,
          .fuel = on.find('F') != std::string::npos,
          .deadline = on.find('D') != std::string::npos};
}

std::string Km(double km) {
  return std::to_string(std::lround(km));
}

std::string Minutes(telemetry::GameSeconds seconds) {
  return std::to_string(seconds.count() / 60);
}

// A warning as one word or two, with its numbers.
std::string Words(const CoDriverWarning& warning) {
  switch (warning.kind) {
    case CoDriverWarningKind::RestStopSoon:
      return "rest in " + Minutes(warning.untilRestStop);
    case CoDriverWarningKind::RestStopDue:
      return "rest now";
    case CoDriverWarningKind::FuelShort:
      return "short " + Km(warning.rangeKm) + "/" + Km(warning.routeKm);
    case CoDriverWarningKind::FuelWarning:
      return "low " + (warning.rangeKnown ? Km(warning.rangeKm) : "?");
    case CoDriverWarningKind::DeliveryLate:
      return "late " + Minutes(warning.late);
  }
  return "?";
}

std::vector<std::string> Said(CoDriverWarnings& rule, const Cycle& cycle) {
  for (const CoDriverWarningKind kind : cycle.forget) rule.Forget(kind);
  std::vector<std::string> said;
  for (const CoDriverWarning& warning : rule.Check(Readings(cycle), Choices(cycle.on))) {
    said.push_back(Words(warning));
  }
  return said;
}

TEST(CoDriverWarnings, ScriptedDriveSaysEachWarningOncePerCrossing) {
  constexpr Game D = Game::Driving;
  constexpr Game P = Game::Paused;
  constexpr Game N = Game::NotRunning;
  constexpr auto kRestNow = CoDriverWarningKind::RestStopDue;
  constexpr auto kShort = CoDriverWarningKind::FuelShort;
  constexpr auto kLate = CoDriverWarningKind::DeliveryLate;
  constexpr double kHuge = 1e9;  // a range beyond the widest shown
  // Distances of 100 km, where the fuel's re-arm margin is its 10 km; the delivery's is 10 min.
  const std::vector<Cycle> drive = {
      // game, rest, range, route, warning, slack, on, said, forgotten before
      // The rest stop counts down: said at 30 min, once, and again when due.
      {D, 45, 300, 100, false, 60, "RFD", {}},
      {D, 31, 300, 100, false, 60, "RFD", {}},
      {D, 30, 300, 100, false, 60, "RFD", {"rest in 30"}},
      {D, 29, 300, 100, false, 60, "RFD", {}},
      {D, 1, 300, 100, false, 60, "RFD", {}},
      {D, 0, 300, 100, false, 60, "RFD", {"rest now"}},
      {D, 0, 300, 100, false, 60, "RFD", {}},
      // A value that does not read tells nothing: what was said stays said, as a server that
      // drops the member now and then sends it.
      {D, kUnread, 300, 100, false, 60, "RFD", {}},
      {D, 0, 300, 100, false, 60, "RFD", {}},
      {D, kUnread, 300, 100, false, 60, "RFD", {}},
      {D, 0, 300, 100, false, 60, "RFD", {}},
      {D, 660, 300, 100, false, 60, "RFD", {}},
      // Everything crosses while paused: nothing is said until driving goes on, then all of
      // it, in order.
      {P, 25, 95, 100, true, -5, "RFD", {}},
      {P, 25, 95, 100, true, -5, "RFD", {}},
      {D, 24, 94, 100, true, -6, "RFD", {"rest in 24", "short 94/100", "low 94", "late 6"}},
      {D, 23, 93, 100, true, -7, "RFD", {}},
      // Each value unread in turn, and all at once, between readings that hold: nothing is
      // said again.
      {D, kUnread, kUnread, kUnread, kUnread, kUnread, "RFD", {}},
      {D, 23, 93, 100, true, -7, "RFD", {}},
      {D, 23, 93, kUnread, true, -7, "RFD", {}},
      {D, 23, kUnread, 100, true, -7, "RFD", {}},
      {D, 23, 93, 100, kUnread, -7, "RFD", {}},
      {D, 23, 93, 100, true, kUnread, "RFD", {}},
      {D, 23, 93, 100, true, -7, "RFD", {}},
      // The range back over the distance by less than the margin does not re-arm it; by the
      // margin it does, and a cycle unread after that keeps it armed.
      {D, 23, 109, 100, true, -7, "RFD", {}},
      {D, 23, 99, 100, true, -7, "RFD", {}},
      {D, 23, 110, 100, true, -7, "RFD", {}},
      {D, 23, kUnread, 100, true, -7, "RFD", {}},
      {D, 23, 99, 100, true, -7, "RFD", {"short 99/100"}},
      // Nor does slack of less than the margin.
      {D, 23, 99, 100, true, 9, "RFD", {}},
      {D, 23, 99, 100, true, -1, "RFD", {}},
      {D, 23, 99, 100, true, 10, "RFD", {}},
      {D, 23, 99, 100, true, -1, "RFD", {"late 1"}},
      // Not running: nothing said nor noted, so the game's warning going off and on meanwhile
      // is not said again, while the rest stop that came due is.
      {N, 0, 99, 100, false, -1, "RFD", {}},
      {N, 0, 99, 100, true, -1, "RFD", {}},
      {D, 0, 99, 100, true, -1, "RFD", {"rest now"}},
      // A subject switched off says nothing; switched on, it says once what holds then.
      {D, 0, 99, 100, true, -1, "RD", {}},
      {D, 0, 99, 100, true, -1, "RD", {}},
      {D, 0, 99, 100, true, -1, "RFD", {"short 99/100", "low 99"}},
      {D, 0, 99, 100, true, -1, "RF", {}},
      {D, 0, 99, 100, true, -1, "RFD", {"late 1"}},
      {D, 0, 99, 100, true, -1, "FD", {}},
      {D, 0, 99, 100, true, -1, "RFD", {"rest now"}},
      // The game's warning when the range does not read: said without one. The shortfall
      // stays said meanwhile.
      {D, 0, 99, 100, false, -1, "RFD", {}},
      {D, 0, kUnread, 100, true, -1, "RFD", {"low ?"}},
      {D, 0, 98, 100, true, -1, "RFD", {}},
      // A route of 0 km and a job of the zero date are readings, no route and no job: they
      // clear. No job alone clears the delivery.
      {D, 0, 98, 0, true, kNoJob, "RFD", {}},
      {D, 0, 98, 100, true, -2, "RFD", {"short 98/100", "late 2"}},
      {D, 0, 98, 100, true, kNoJob, "RFD", {}},
      {D, 0, 98, 100, true, -2, "RFD", {"late 2"}},
      // A range beyond the widest shown: never short of a longer route, since the real range
      // is not known, and not re-arming the shortfall either. It clears a shorter route by
      // its margin. The game's warning says no number with it.
      {D, 0, kHuge, 90000, false, -2, "RFD", {}},
      {D, 0, kHuge, 200000, true, -2, "RFD", {"low ?"}},
      {D, 0, 50000, 200000, true, -2, "RFD", {"short 50000/200000"}},
      {D, 0, kHuge, 200000, true, -2, "RFD", {}},
      {D, 0, 50000, 200000, true, -2, "RFD", {}},
      // What the voice could not say counts as not said: said again while it holds, once.
      {D, 0, 50000, 200000, true, -2, "RFD", {"short 50000/200000", "late 2"}, {kShort, kLate}},
      {D, 0, 50000, 200000, true, -2, "RFD", {}},
      // Forgotten while unread, or while paused: said when it next holds.
      {D, 0, 50000, 200000, true, kUnread, "RFD", {}, {kLate}},
      {D, 0, 50000, 200000, true, -2, "RFD", {"late 2"}},
      {P, 0, 50000, 200000, true, -2, "RFD", {}, {kRestNow}},
      {D, 0, 50000, 200000, true, -2, "RFD", {"rest now"}},
      {D, 0, 50000, 200000, true, -2, "RFD", {}},
  };
  CoDriverWarnings rule;
  for (std::size_t i = 0; i < drive.size(); ++i) {
    EXPECT_EQ(Said(rule, drive[i]), drive[i].said) << "cycle " << i;
  }
}

// The fuel's margin is 10 km, or 5 % of the distance where that is more: on a long route the
// average consumption moves the range by more than 10 km.
TEST(CoDriverWarnings, FuelShortIsSaidAgainOnlyOnceTheRangeClearsItsMargin) {
  struct Case {
    double routeKm;
    double rangeBackKm;
    bool saidAgain;
  };
  const std::vector<Case> cases = {
      {100, 109.9, false},
      {100, 110, true},
      {1000, 1049, false},
      {1000, 1050, true},
  };
  for (const Case& c : cases) {
    CoDriverWarnings rule;
    const auto fuel = [&](double rangeKm) {
      return Said(rule, {Game::Driving, 60, rangeKm, c.routeKm, false, 60, "RFD", {}}).size();
    };
    EXPECT_EQ(fuel(c.routeKm - 1), 1u);
    EXPECT_EQ(fuel(c.rangeBackKm), 0u);
    EXPECT_EQ(fuel(c.routeKm - 1), c.saidAgain ? 1u : 0u) << c.routeKm << " " << c.rangeBackKm;
  }
}

}  // namespace
}  // namespace dashwatch::cues
