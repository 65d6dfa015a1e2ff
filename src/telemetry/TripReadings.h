#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

namespace dashwatch::telemetry {

// Whole seconds of game time. The server writes points in game time and durations alike as a
// date since 0001-01-01T00:00:00Z, so "0001-01-02T03:10:00Z" is 27 h 10 min.
using GameSeconds = std::chrono::seconds;

enum class GameState { NotRunning, Paused, Driving };

// What the co-driver reads from a document beside the readouts: the game's state, the next
// rest stop, the fuel and the delivery. A value is empty where the document does not carry
// it in a form that reads (missing, "", malformed, a consumption of 0); reading never fails.
struct TripReadings {
  std::optional<bool> connected;             // game.connected: the game is running
  std::optional<bool> paused;                // game.paused
  std::optional<GameSeconds> gameTime;       // game.time, a point in game time
  std::optional<double> timeScale;           // game.timeScale: game seconds per real second
  std::optional<GameSeconds> untilRestStop;  // game.nextRestStopTime, a duration
  std::optional<double> fuelLitres;          // truck.fuel
  std::optional<double> litresPerKm;         // truck.fuelAverageConsumption, above 0
  std::optional<bool> fuelWarningOn;         // truck.fuelWarningOn: the game's own warning
  std::optional<GameSeconds> jobRemaining;   // job.remainingTime, a duration
  std::optional<GameSeconds> jobDeadline;    // job.deadlineTime, a point in game time
  std::optional<GameSeconds> routeTime;      // navigation.estimatedTime, a duration
  std::optional<double> routeKm;             // navigation.estimatedDistance, metres → km

  bool operator==(const TripReadings&) const = default;
};

// Not running only when the server says so: a server that does not tell counts as driving.
inline GameState StateOf(const TripReadings& trip) {
  if (trip.connected == false) return GameState::NotRunning;
  if (trip.paused == true) return GameState::Paused;
  return GameState::Driving;
}

// How far the fuel in the tank goes at the average consumption, in km.
inline std::optional<double> FuelRangeKm(const TripReadings& trip) {
  if (!trip.fuelLitres || !trip.litresPerKm || *trip.litresPerKm <= 0) return std::nullopt;
  return std::max(*trip.fuelLitres, 0.0) / *trip.litresPerKm;
}

// The route to the destination is set: the navigation has a distance left.
inline bool HasRoute(const TripReadings& trip) {
  return trip.routeKm && *trip.routeKm > 0;
}

// The fuel will not reach the destination.
inline bool RangeShortOfRoute(const TripReadings& trip) {
  const auto range = FuelRangeKm(trip);
  return range && HasRoute(trip) && *range < *trip.routeKm;
}

// A job is on: its deadline or its remaining time is more than the zero date.
inline bool HasJob(const TripReadings& trip) {
  return (trip.jobDeadline && trip.jobDeadline->count() > 0) ||
         (trip.jobRemaining && trip.jobRemaining->count() > 0);
}

// The delivery's slack: the job's remaining time less the route's estimated time; below zero
// it is late by that much. The remaining time comes from the deadline and the game's clock
// where the server leaves it out. Empty without a job or a route.
inline std::optional<GameSeconds> DeliverySlack(const TripReadings& trip) {
  if (!HasJob(trip) || !HasRoute(trip) || !trip.routeTime) return std::nullopt;
  std::optional<GameSeconds> remaining = trip.jobRemaining;
  if (!remaining && trip.jobDeadline && trip.gameTime) {
    remaining = std::max(*trip.jobDeadline - *trip.gameTime, GameSeconds{0});
  }
  if (!remaining) return std::nullopt;
  return *remaining - *trip.routeTime;
}

}  // namespace dashwatch::telemetry
