#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

namespace dashwatch::telemetry {

// Whole seconds of game time. The server writes points in game time and durations alike as a
// date since 0001-01-01T00:00:00Z, so "0001-01-02T03:10:00Z" is 27 h 10 min.
using GameSeconds = std::chrono::seconds;

enum class GameState { NotRunning, Paused, Driving };

// The game clock's speeds that read, in game seconds per real second. The games run theirs
// from 1 (real time) to about 20-30; the bounds leave room for a mod's slower or faster clock.
// A value beyond them (0, 1e-17, 1e300) comes from a broken server and would turn hours of
// game time into a real time of nothing or of centuries, so it reads as unknown.
inline constexpr double kSlowestTimeScale = 0.5;
inline constexpr double kFastestTimeScale = 1000;

// What the co-driver reads from a document beside the readouts: the game's state, the next
// rest stop, the fuel and the delivery. A value is empty where the document does not carry
// it in a form that reads (missing, "", malformed, a consumption of 0); reading never fails.
struct TripReadings {
  std::optional<bool> connected;             // game.connected: the game is running
  std::optional<bool> paused;                // game.paused
  std::optional<GameSeconds> gameTime;       // game.time, a point in game time
  std::optional<double> timeScale;           // game.timeScale, within the speeds above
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

// The widest distance the co-driver shows, in km: five digits fill the fuel panel. A range
// beyond it comes from a consumption averaged over a few metres; it reads as this much and is
// told as "more than" it, since the real range above it is not known.
inline constexpr double kWidestShownKm = 99999;

// Whether a distance reaches the widest shown: shown as "more than" it, never compared.
inline bool BeyondShown(double kilometres) {
  return kilometres >= kWidestShownKm;
}

// How far the fuel in the tank goes at the average consumption, in km, from 0 to
// kWidestShownKm: a huge tank over a tiny consumption would otherwise be infinite.
inline std::optional<double> FuelRangeKm(const TripReadings& trip) {
  if (!trip.fuelLitres || !trip.litresPerKm || *trip.litresPerKm <= 0) return std::nullopt;
  return std::clamp(*trip.fuelLitres / *trip.litresPerKm, 0.0, kWidestShownKm);
}

// The route to the destination is set: the navigation has a distance left.
inline bool HasRoute(const TripReadings& trip) {
  return trip.routeKm && *trip.routeKm > 0;
}

// The document says there is no route: the navigation reads 0 km left. Unlike a distance
// that does not read, this is a reading.
inline bool NoRoute(const TripReadings& trip) {
  return trip.routeKm && *trip.routeKm <= 0;
}

// The fuel will not reach the destination. A range at the widest shown is never short: the
// real range beyond it is not known.
inline bool RangeShortOfRoute(const TripReadings& trip) {
  const auto range = FuelRangeKm(trip);
  return range && !BeyondShown(*range) && HasRoute(trip) && *range < *trip.routeKm;
}

// The job's time left until its deadline, below zero once it has passed: the deadline less
// the game's clock where both read (a deadline after the zero date), else the server's
// remaining time. Servers write a remainder that has run out as the zero date, so that one
// tells nothing and is empty.
inline std::optional<GameSeconds> JobTimeLeft(const TripReadings& trip) {
  if (trip.jobDeadline && trip.jobDeadline->count() > 0 && trip.gameTime) {
    return *trip.jobDeadline - *trip.gameTime;
  }
  if (trip.jobRemaining && trip.jobRemaining->count() > 0) return trip.jobRemaining;
  return std::nullopt;
}

// The document says there is no job: its deadline reads as the zero date and no time is
// left. Unlike a deadline that does not read, this is a reading.
inline bool NoJob(const TripReadings& trip) {
  return trip.jobDeadline && trip.jobDeadline->count() <= 0 && !JobTimeLeft(trip);
}

// The delivery's slack: the job's time left less the route's estimated time; below zero it
// is late by that much. Empty without a job or a route, or where one of them does not read.
inline std::optional<GameSeconds> DeliverySlack(const TripReadings& trip) {
  const auto left = JobTimeLeft(trip);
  if (!left || !HasRoute(trip) || !trip.routeTime) return std::nullopt;
  return *left - *trip.routeTime;
}

// The document says there is no delivery to time: no job, or no route.
inline bool NoDeliveryToTime(const TripReadings& trip) {
  return NoJob(trip) || NoRoute(trip);
}

}  // namespace dashwatch::telemetry
