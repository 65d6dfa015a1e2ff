#include "CoDriverWarnings.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace dashwatch::cues {
namespace {

using telemetry::GameSeconds;
using telemetry::TripReadings;

// Where a warning's condition stands this cycle. Near its edge it is false, yet not far
// enough from true for the warning to be said again when it comes back. Unread: a value it
// needs does not read this cycle, which tells nothing about the condition.
enum class Condition { Holds, NearEdge, Clear, Unread };

template <typename T>
Condition ConditionOf(const std::optional<T>& value, bool holds) {
  if (!value) return Condition::Unread;
  return holds ? Condition::Holds : Condition::Clear;
}

// Whether to say the warning now: only as its condition comes to hold after it cleared.
bool SayNow(Condition condition, bool& said) {
  switch (condition) {
    case Condition::Holds:
      return !std::exchange(said, true);
    case Condition::Clear:
      said = false;
      return false;
    case Condition::NearEdge:
    case Condition::Unread:
      return false;
  }
  return false;
}

Condition FuelShort(const TripReadings& trip) {
  if (telemetry::NoRoute(trip)) return Condition::Clear;
  const auto range = telemetry::FuelRangeKm(trip);
  if (!range || !telemetry::HasRoute(trip)) return Condition::Unread;
  if (telemetry::RangeShortOfRoute(trip)) return Condition::Holds;
  const double routeKm = *trip.routeKm;
  const double margin = std::max(CoDriverWarnings::kFuelShortRearmKm,
                                 CoDriverWarnings::kFuelShortRearmShare * routeKm);
  if (*range >= routeKm + margin) return Condition::Clear;
  // A range at the widest shown, against a route about as long or longer: the real range
  // could be either side of the route.
  return telemetry::BeyondShown(*range) ? Condition::Unread : Condition::NearEdge;
}

Condition DeliveryLate(const TripReadings& trip) {
  const std::optional<GameSeconds> slack = telemetry::DeliverySlack(trip);
  if (!slack) return telemetry::NoDeliveryToTime(trip) ? Condition::Clear : Condition::Unread;
  if (*slack < GameSeconds{0}) return Condition::Holds;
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

void CoDriverWarnings::Forget(CoDriverWarningKind kind) {
  SaidOf(kind) = false;
}

bool& CoDriverWarnings::SaidOf(CoDriverWarningKind kind) {
  switch (kind) {
    case CoDriverWarningKind::RestStopSoon:
      return said_.restStopSoon;
    case CoDriverWarningKind::RestStopDue:
      return said_.restStopDue;
    case CoDriverWarningKind::FuelShort:
      return said_.fuelShort;
    case CoDriverWarningKind::FuelWarning:
      return said_.fuelWarning;
    case CoDriverWarningKind::DeliveryLate:
      break;
  }
  return said_.deliveryLate;
}

void CoDriverWarnings::CheckRestStop(const TripReadings& trip, std::vector<CoDriverWarning>& out) {
  const std::optional<GameSeconds> left = trip.untilRestStop;
  const bool due = left && *left <= GameSeconds{0};
  const bool soon = left && !due && *left <= kRestStopSoon;
  if (SayNow(ConditionOf(left, soon), said_.restStopSoon)) {
    out.push_back({.kind = CoDriverWarningKind::RestStopSoon, .untilRestStop = *left});
  }
  if (SayNow(ConditionOf(left, due), said_.restStopDue)) {
    out.push_back({.kind = CoDriverWarningKind::RestStopDue});
  }
}

void CoDriverWarnings::CheckFuel(const TripReadings& trip, std::vector<CoDriverWarning>& out) {
  const std::optional<double> range = telemetry::FuelRangeKm(trip);
  if (SayNow(FuelShort(trip), said_.fuelShort)) {
    out.push_back(
        {.kind = CoDriverWarningKind::FuelShort, .rangeKm = *range, .routeKm = *trip.routeKm});
  }
  if (SayNow(ConditionOf(trip.fuelWarningOn, trip.fuelWarningOn == true), said_.fuelWarning)) {
    // A range at the widest shown is no number to say: the real one is not known.
    const bool known = range && !telemetry::BeyondShown(*range);
    out.push_back({.kind = CoDriverWarningKind::FuelWarning,
                   .rangeKm = known ? *range : 0,
                   .rangeKnown = known});
  }
}

void CoDriverWarnings::CheckDelivery(const TripReadings& trip, std::vector<CoDriverWarning>& out) {
  if (SayNow(DeliveryLate(trip), said_.deliveryLate)) {
    out.push_back(
        {.kind = CoDriverWarningKind::DeliveryLate, .late = -*telemetry::DeliverySlack(trip)});
  }
}

}  // namespace dashwatch::cues
