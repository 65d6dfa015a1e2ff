// What the co-driver says over a scripted drive: each warning once per crossing, in the order
// rest stop, fuel, delivery; nothing while paused or not running; the re-arm margins.
#include "cues/CoDriverWarnings.h"

#include <chrono>
#include <cmath>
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
constexpr std::nullopt_t kUnknown = std::nullopt;

// One poll cycle, with the figures the rule reads.
struct Cycle {
  Game game;
  std::optional<int> restMin;     // until the rest stop
  std::optional<double> rangeKm;  // empty: the consumption does not read
  double routeKm;
  bool fuelWarning;
  std::optional<int> slackMin;  // the delivery's slack; empty: no job
  std::string on;               // the subjects switched on: R rest stop, F fuel, D deadline
  std::vector<std::string> said;
};

TripReadings Readings(const Cycle& cycle) {
  TripReadings trip;
  trip.connected = cycle.game != Game::NotRunning;
  trip.paused = cycle.game == Game::Paused;
  if (cycle.restMin) trip.untilRestStop = minutes(*cycle.restMin);
  trip.fuelLitres = cycle.rangeKm.value_or(100) * kLitresPerKm;
  if (cycle.rangeKm) trip.litresPerKm = kLitresPerKm;
  trip.fuelWarningOn = cycle.fuelWarning;
  trip.routeKm = cycle.routeKm;
  trip.routeTime = kRouteTime;
  if (cycle.slackMin) trip.jobRemaining = kRouteTime + minutes(*cycle.slackMin);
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
  // Distances of 100 km, where the fuel's re-arm margin is its 10 km; the delivery's is 10 min.
  const std::vector<Cycle> drive = {
      // game, rest, range, route, warning, slack, on, said
      // The rest stop counts down: said at 30 min, once, and again when due.
      {D, 45, 300, 100, false, 60, "RFD", {}},
      {D, 31, 300, 100, false, 60, "RFD", {}},
      {D, 30, 300, 100, false, 60, "RFD", {"rest in 30"}},
      {D, 29, 300, 100, false, 60, "RFD", {}},
      {D, 1, 300, 100, false, 60, "RFD", {}},
      {D, 0, 300, 100, false, 60, "RFD", {"rest now"}},
      {D, 0, 300, 100, false, 60, "RFD", {}},
      // A value that does not read clears its condition: said again once it reads.
      {D, kUnknown, 300, 100, false, 60, "RFD", {}},
      {D, 0, 300, 100, false, 60, "RFD", {"rest now"}},
      {D, 660, 300, 100, false, 60, "RFD", {}},
      // Everything crosses while paused: nothing is said until driving goes on, then all of
      // it, in order.
      {P, 25, 95, 100, true, -5, "RFD", {}},
      {P, 25, 95, 100, true, -5, "RFD", {}},
      {D, 24, 94, 100, true, -6, "RFD", {"rest in 24", "short 94/100", "low 94", "late 6"}},
      {D, 23, 93, 100, true, -7, "RFD", {}},
      // The range back over the distance by less than the margin does not re-arm it.
      {D, 23, 109, 100, true, -7, "RFD", {}},
      {D, 23, 99, 100, true, -7, "RFD", {}},
      {D, 23, 110, 100, true, -7, "RFD", {}},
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
      // cleared meanwhile, so it is said again once the range reads.
      {D, 0, 99, 100, false, -1, "RFD", {}},
      {D, 0, kUnknown, 100, true, -1, "RFD", {"low ?"}},
      {D, 0, 98, 100, true, -1, "RFD", {"short 98/100"}},
      // No job clears the delivery's condition.
      {D, 0, 98, 100, true, kUnknown, "RFD", {}},
      {D, 0, 98, 100, true, -2, "RFD", {"late 2"}},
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
