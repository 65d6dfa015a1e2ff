#pragma once

#include <cstdint>

namespace dashwatch::sim {

// The truck's state at one moment of the scripted drive, in the units the telemetry
// document uses (km/h, metres, litres, rpm).
struct DriveState {
  double secondsSinceStart = 0.0;
  double secondsIntoLoop = 0.0;

  double speedKmh = 0.0;  // negative while reversing, as the game reports it
  double accelerationMs2 = 0.0;
  int displayedGear = 0;  // -1 reverse, 0 neutral, 1..12 forward
  double engineRpm = 0.0;
  double throttle = 0.0;  // 0..1
  double brake = 0.0;     // 0..1
  bool parkBrakeOn = false;

  bool cruiseControlOn = false;
  double cruiseControlSpeedKmh = 0.0;  // 0 while cruise control is off
  int speedLimitKmh = 0;               // 0: the road has no limit

  double odometerKm = 0.0;
  double travelledMetres = 0.0;  // signed: reversing takes the truck back
  double heightMetres = 0.0;     // placement y
  double climbRateMs = 0.0;      // rate of change of the height
  double fuelLitres = 0.0;
  double fuelAverageConsumption = 0.0;  // litres per km

  // The game's clock and what a co-driver follows, in whole game seconds (see TripScript.h).
  std::int64_t gameSeconds = 0;  // since 0001-01-01T00:00:00Z
  std::int64_t untilRestStopSeconds = 0;
  std::int64_t jobDeadlineSeconds = 0;  // a point in game time
  std::int64_t jobRemainingSeconds = 0;
  std::int64_t routeSeconds = 0;  // the navigation's estimate
  double routeMetres = 0.0;
};

}  // namespace dashwatch::sim
