#include "DriveScript.h"

#include <array>
#include <cmath>

#include "Timeline.h"
#include "TripScript.h"

namespace dashwatch::sim {
namespace {

// The script of one loop. The first minute changes the limit every 15 s (it starts, drops,
// rises, ends, starts again) so a demo hears both cues soon; the truck goes more than 2 km/h
// over the limit at about 21-25 s, 25-30 s, 70-72 s, 120-125 s and 176-191 s.

// Truck speed in km/h; negative while reversing (222-229 s). No stretch changes sign.
const Timeline kSpeed{{0, 0},    {4, 0},    {22, 64},    {25, 64},  {31, 40},  {40, 40},  {50, 80},
                      {55, 80},  {62, 95},  {70, 95},    {76, 88},  {120, 88}, {126, 70}, {150, 70},
                      {156, 80}, {170, 80}, {180, 84.5}, {185, 82}, {192, 50}, {205, 50}, {212, 25},
                      {220, 0},  {222, 0},  {224, -6},   {227, -6}, {229, 0},  {240, 0}};

// Speed limit in km/h, 0 where the road has none.
const Schedule kSpeedLimit{{0, 0},   {10, 60},  {25, 40},  {40, 80},  {55, 0},
                           {70, 90}, {120, 70}, {150, 80}, {185, 50}, {205, 30}};

// Cruise control set speed in km/h, 0 while it is off.
const Schedule kCruiseControl{{0, 0}, {78, 88}, {120, 0}, {128, 70}, {150, 0}, {158, 80}, {185, 0}};

// Height (placement y) in metres. Hills climb or fall 0.6-0.8 m/s, enough for the gradient
// word to change between two polls; 195-205 s is a slope too gentle to count.
const Timeline kHeight{{0, 35},   {12, 35},  {22, 41},  {32, 41},  {40, 35},  {55, 35},  {65, 43},
                       {80, 43},  {92, 51},  {100, 51}, {112, 42}, {130, 42}, {140, 48}, {142, 48},
                       {150, 43}, {165, 43}, {180, 33}, {195, 33}, {205, 35}, {240, 35}};

// The gear lever: 0 neutral, 1 the automatic forward gears, -1 reverse.
const Schedule kGearLever{{0, 0}, {4, 1}, {220.5, 0}, {221.5, -1}, {229.5, 0}};

// Parking brake on while the truck stands at the start and the end of the loop.
const Schedule kParkBrake{{0, 1}, {3, 0}, {231, 1}};

// Lowest speed (km/h) of each forward gear; the highest gear runs to kTopSpeed.
constexpr std::array<double, 12> kGearFloor{0, 6, 10, 15, 20, 27, 35, 44, 54, 64, 74, 84};
constexpr double kTopSpeed = 130.0;
constexpr double kIdleRpm = 650.0;

constexpr double kStartOdometerKm = 123456.7;

int ForwardGear(double speedKmh) {
  int gear = 1;
  for (int g = 1; g <= kForwardGears; ++g) {
    if (speedKmh >= kGearFloor[g - 1]) {
      gear = g;
    }
  }
  return gear;
}

double RpmInGear(int gear, double speedKmh) {
  const double floor = kGearFloor[gear - 1];
  const double ceiling = gear < kForwardGears ? kGearFloor[gear] : kTopSpeed;
  return 900.0 + 800.0 * (speedKmh - floor) / (ceiling - floor);
}

void SetDrivetrain(DriveState& state, double t) {
  const int lever = static_cast<int>(kGearLever.ValueAt(t));
  const double speed = std::fabs(state.speedKmh);
  // A small, steady wobble so the engine speed looks alive.
  const double wobble = 7.3 * std::sin(t * 2.7);
  if (lever == 0) {
    state.displayedGear = 0;
    state.engineRpm = kIdleRpm + wobble;
  } else if (lever < 0) {
    state.displayedGear = -1;
    state.engineRpm = 900.0 + speed * 60.0 + wobble;
  } else {
    state.displayedGear = ForwardGear(speed);
    state.engineRpm = RpmInGear(state.displayedGear, speed) + wobble;
  }
}

void SetPedals(DriveState& state) {
  const double acceleration = state.accelerationMs2;
  const bool reversing = state.speedKmh < 0.0;
  const double pushing = reversing ? -acceleration : acceleration;
  if (state.cruiseControlOn) {
    state.throttle = 0.0;  // cruise control works the engine, not the pedal
    state.brake = 0.0;
  } else if (pushing > 0.01) {
    state.throttle = std::fmin(1.0, 0.35 + pushing / 2.0);
  } else if (pushing < -0.3) {
    state.brake = std::fmin(1.0, -pushing / 4.0);
  } else if (std::fabs(state.speedKmh) > 1.0) {
    state.throttle = 0.3;  // holding speed
  }
}

// The distance of the drive, and the trip that follows from it.
void SetTravel(DriveState& state, double t, double completedLoops) {
  const double loopMetres = kSpeed.AbsoluteIntegralTo(kDriveLoopSeconds) / 3.6;
  const double loopNetMetres = kSpeed.IntegralTo(kDriveLoopSeconds) / 3.6;
  const double metresThisLoop = kSpeed.AbsoluteIntegralTo(t) / 3.6;
  const double netMetresThisLoop = kSpeed.IntegralTo(t) / 3.6;

  state.travelledMetres = completedLoops * loopNetMetres + netMetresThisLoop;
  state.odometerKm = kStartOdometerKm + (completedLoops * loopMetres + metresThisLoop) / 1000.0;
  SetTrip(state, t, completedLoops, metresThisLoop, netMetresThisLoop);
}

}  // namespace

DriveState DriveStateAt(double secondsSinceStart) {
  const double since =
      std::isfinite(secondsSinceStart) && secondsSinceStart > 0.0 ? secondsSinceStart : 0.0;
  const double completedLoops = std::floor(since / kDriveLoopSeconds);
  const double t = since - completedLoops * kDriveLoopSeconds;

  DriveState state;
  state.secondsSinceStart = since;
  state.secondsIntoLoop = t;
  state.speedKmh = kSpeed.ValueAt(t);
  state.accelerationMs2 = kSpeed.SlopeAt(t) / 3.6;
  state.speedLimitKmh = static_cast<int>(kSpeedLimit.ValueAt(t));
  state.cruiseControlSpeedKmh = kCruiseControl.ValueAt(t);
  state.cruiseControlOn = state.cruiseControlSpeedKmh > 0.0;
  state.parkBrakeOn = kParkBrake.ValueAt(t) > 0.0;
  state.heightMetres = kHeight.ValueAt(t);
  state.climbRateMs = kHeight.SlopeAt(t);
  SetDrivetrain(state, t);
  SetPedals(state);
  SetTravel(state, t, completedLoops);
  return state;
}

}  // namespace dashwatch::sim
