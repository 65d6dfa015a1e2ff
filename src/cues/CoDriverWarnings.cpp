/*
 * Turns each cycle's trip readings into the co-driver warnings to say. Check first clears the
 * flags of switched-off subjects, then, only while driving, runs the rest stop, fuel and delivery
 * checks. Each check judges a condition and passes it through SayNow with its flag in said_, which
 * lasts between cycles and keeps a lasting condition from repeating.
 */
#include "CoDriverWarnings.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace dashwatch::cues {
namespace {

using telemetry::GameSeconds;
using telemetry::TripReadings;

// Where a warning's condition stands this cycle. Near its edge it is false, yet not far
// enough from true for the warning to be said again when it comes back.
enum class Condition { Holds, NearEdge, Clear };

Condition ConditionOf(bool holds) {
  return holds ? Condition::Holds : Condition::Clear;
}

// Whether to say the warning now: only as its condition comes to hold after it cleared.
bool SayNow(Condition condition, bool& said) {
  switch (condition) {
    case Condition::Holds:
      // The exchange sets the flag and yields its old value, so only the first Holds since a Clear
      // returns true.
      return !std::exchange(said, true);
    case Condition::Clear:
      said = false;
      return false;
    case Condition::NearEdge:
      return false;
  }
  return false;
}

Condition FuelShort(const TripReadings& trip) {
  if (telemetry::RangeShortOfRoute(trip)) return Condition::Holds;
  const auto range = telemetry::FuelRangeKm(trip);
  if (!range || !telemetry::HasRoute(trip)) return Condition::Clear;
  const double routeKm = *trip.routeKm;
  // The larger margin wins: a 100 km route needs 10 km to spare, a 400 km route 20 km, so there
  // the warning rearms at a range of 420 km.
  const double margin = std::max(CoDriverWarnings::kFuelShortRearmKm,
                                 CoDriverWarnings::kFuelShortRearmShare * routeKm);
  return *range >= routeKm + margin ? Condition::Clear : Condition::NearEdge;
}

Condition DeliveryLate(const std::optional<GameSeconds>& slack) {
  if (!slack) return Condition::Clear;
  if (*slack < GameSeconds{0}) return Condition::Holds;
  // A slack of -1 s holds, 0 to 599 s is near the edge, and 600 s clears.
  return *slack >= CoDriverWarnings::kDeliveryLateRearm ? Condition::Clear : Condition::NearEdge;
}

}  // namespace

std::vector<CoDriverWarning> CoDriverWarnings::Check(const TripReadings& trip,
                                                     const CoDriverChoices& choices) {
  // Flags are cleared before the driving test, so switching a subject off while paused also
  // forgets what was said.
  if (!choices.restStop) said_.restStopSoon = said_.restStopDue = false;
  if (!choices.fuel) said_.fuelShort = said_.fuelWarning = false;
  if (!choices.deadline) said_.deliveryLate = false;

  std::vector<CoDriverWarning> warnings;
  if (telemetry::StateOf(trip) != telemetry::GameState::Driving) return warnings;
  if (choices.restStop) CheckRestStop(trip, warnings);
  if (choices.fuel) CheckFuel(trip, warnings);
  if (choices.deadline) CheckDelivery(trip, warnings);
  return warnings;
}

void CoDriverWarnings::CheckRestStop(const TripReadings& trip, std::vector<CoDriverWarning>& out) {
  const std::optional<GameSeconds> left = trip.untilRestStop;
  const bool due = left && *left <= GameSeconds{0};
  // Due excludes soon: 1800 s left is soon, 0 s is due. Reaching 0 therefore clears the soon flag,
  // ready for the next stop.
  const bool soon = left && !due && *left <= kRestStopSoon;
  if (SayNow(ConditionOf(soon), said_.restStopSoon)) {
    out.push_back({.kind = CoDriverWarningKind::RestStopSoon, .untilRestStop = *left});
  }
  if (SayNow(ConditionOf(due), said_.restStopDue)) {
    out.push_back({.kind = CoDriverWarningKind::RestStopDue});
  }
}

void CoDriverWarnings::CheckFuel(const TripReadings& trip, std::vector<CoDriverWarning>& out) {
  const std::optional<double> range = telemetry::FuelRangeKm(trip);
  if (SayNow(FuelShort(trip), said_.fuelShort)) {
    // Both dereferences rely on FuelShort holding only when the range and the route are known.
    out.push_back(
        {.kind = CoDriverWarningKind::FuelShort, .rangeKm = *range, .routeKm = *trip.routeKm});
  }
  if (SayNow(ConditionOf(trip.fuelWarningOn == true), said_.fuelWarning)) {
    out.push_back({.kind = CoDriverWarningKind::FuelWarning,
                   .rangeKm = range.value_or(0),
                   .rangeKnown = range.has_value()});
  }
}

void CoDriverWarnings::CheckDelivery(const TripReadings& trip, std::vector<CoDriverWarning>& out) {
  const std::optional<GameSeconds> slack = telemetry::DeliverySlack(trip);
  if (SayNow(DeliveryLate(slack), said_.deliveryLate)) {
    // Slack is present and negative here, so a slack of -300 s gives 300 s late.
    out.push_back({.kind = CoDriverWarningKind::DeliveryLate, .late = -*slack});
  }
}

}  // namespace dashwatch::cues
