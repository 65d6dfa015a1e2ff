#include "TelemetryDocument.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "DriveScript.h"
#include "TripScript.h"
#include "document/TelemetryDocument.h"

namespace dashwatch::sim {
namespace {

// Heading of the road as a fraction of a full turn, and where the drive starts.
constexpr double kHeading = 0.3125;
constexpr double kStartX = -31234.5;
constexpr double kStartZ = -12345.25;

document::Placement PlacementAt(double x, double y, double z, double pitch) {
  return {x, y, z, kHeading, pitch, 0.0};
}

double Pitch(const DriveState& state) {
  const double forward = std::fabs(state.speedKmh) / 3.6;
  if (forward < 0.5) {
    return 0.0;
  }
  return std::atan2(state.climbRateMs, forward) / (2.0 * std::numbers::pi);
}

document::GameValues GameAt(const DriveState& state, GameMode mode) {
  const bool running = mode != GameMode::NotRunning;
  document::GameValues g;
  g.connected = running;
  g.gameName = "ETS2";
  g.paused = mode == GameMode::Paused;
  g.timeSeconds = state.gameSeconds;
  g.timeScale = running ? kTimeScale : 0.0;
  g.nextRestStopSeconds = state.untilRestStopSeconds;
  g.version = "1.18";
  g.telemetryPluginVersion = "4";
  g.maxTrailerCount = 10;
  return g;
}

document::TruckIdentity TruckIdentity() {
  return {"vehicle.scania.r", "Scania", "R", "DW 4711", "germany", 6};
}

document::TruckMotion TruckMotionAt(const DriveState& state) {
  document::TruckMotion m;
  m.speedKmh = state.speedKmh;
  m.cruiseControlSpeedKmh = state.cruiseControlSpeedKmh;
  m.cruiseControlOn = state.cruiseControlOn;
  m.odometerKm = state.odometerKm;
  m.gear = state.displayedGear;
  m.displayedGear = state.displayedGear;
  m.forwardGears = kForwardGears;
  m.reverseGears = 4;
  m.shifterType = "arcade";
  m.engineRpm = state.engineRpm;
  m.engineRpmMax = kEngineRpmMax;
  return m;
}

document::TruckFuel TruckFuelAt(const DriveState& state, GameMode mode) {
  const double capacity = mode == GameMode::NotRunning ? 0.0 : kFuelCapacityLitres;
  document::TruckFuel f;
  f.fuelLitres = state.fuelLitres;
  f.fuelCapacity = capacity;
  f.fuelAverageConsumption = state.fuelAverageConsumption;
  f.fuelWarningFactor = 0.15;
  f.fuelWarningOn = state.fuelLitres < 0.15 * capacity;
  f.adblue = 61.7;
  f.adblueCapacity = 80.0;
  f.adblueAverageConsumption = 0.0238;
  return f;
}

document::TruckControls TruckControlsAt(const DriveState& state) {
  const double steer = 0.012 * std::sin(state.secondsSinceStart * 0.37);
  const double clutch = state.displayedGear == 0 ? 1.0 : 0.0;
  document::TruckControls c;
  c.userSteer = steer;
  c.userThrottle = state.throttle;
  c.userBrake = state.brake;
  c.userClutch = clutch;
  c.gameSteer = steer;
  c.gameThrottle = state.cruiseControlOn ? 0.4 : state.throttle;
  c.gameBrake = state.brake;
  c.gameClutch = clutch;
  c.engineOn = true;
  c.electricOn = true;
  c.retarderStepCount = 3;
  c.parkBrakeOn = state.parkBrakeOn;
  c.motorBrakeOn = state.accelerationMs2 < -0.3;
  return c;
}

document::TruckGauges TruckGaugesAt(const DriveState& state) {
  document::TruckGauges g;
  g.airPressure = 128.4 - 6.0 * state.brake;
  g.airPressureWarningValue = 65.0;
  g.airPressureEmergencyValue = 35.0;
  g.brakeTemperature = 38.0 + 40.0 * state.brake;
  g.oilPressure = 38.0 + state.engineRpm / 100.0;
  g.oilPressureWarningValue = 10.0;
  g.oilTemperature = 88.6;
  g.waterTemperature = 84.2;
  g.waterTemperatureWarningValue = 105.0;
  g.batteryVoltage = 27.6;
  g.batteryVoltageWarningValue = 22.0;
  return g;
}

document::TruckLights TruckLightsAt(const DriveState& state) {
  document::TruckLights l;
  l.dashboardValue = 1.0;
  l.dashboardOn = true;
  l.parkingOn = true;
  l.beamLowOn = true;
  l.brakeOn = state.brake > 0.0;
  l.reverseOn = state.displayedGear < 0;
  return l;
}

document::TruckValues TruckAt(const DriveState& state, GameMode mode, double x, double z) {
  document::TruckValues t;
  t.identity = TruckIdentity();
  t.motion = TruckMotionAt(state);
  t.fuel = TruckFuelAt(state, mode);
  t.wear = {0.0213, 0.0187, 0.0094, 0.0121, 0.0305};
  t.controls = TruckControlsAt(state);
  t.gauges = TruckGaugesAt(state);
  t.lights = TruckLightsAt(state);
  t.placement = PlacementAt(x, state.heightMetres, z, Pitch(state));
  t.acceleration = {0.0, 0.0, -state.accelerationMs2};
  t.cabin = {0.0, 1.4235, -1.6572};
  t.head = {-0.7954, 1.3278, -0.5011};
  t.hook = {0.0, 0.9823, 1.9514};
  return t;
}

document::TrailerValues TrailerAt(const DriveState& state, double x, double z) {
  document::TrailerValues t;
  t.attached = true;
  // As the game's telemetry gives them: the trailer is named by its cargo, and its wear is
  // the chassis's.
  t.id = "lumber";
  t.name = "Lumber";
  t.massKg = 18200.0;
  t.wear = 0.0388;
  t.cargo = "Lumber";
  t.cargoId = "lumber";
  t.cargoDamage = 0.0031;
  t.wearChassis = 0.0388;
  t.wearWheels = 0.0507;
  t.wearBody = 0.0215;
  t.wheelCount = 6;
  t.placement = PlacementAt(x, state.heightMetres - 0.05, z, Pitch(state));
  return t;
}

document::JobValues JobAt(const DriveState& state) {
  document::JobValues j;
  j.income = 12450;
  j.deadlineSeconds = state.jobDeadlineSeconds;
  j.remainingSeconds = state.jobRemainingSeconds;
  j.sourceCity = "Kassel";
  j.sourceCompany = "Sawmill North";
  j.destinationCity = "Leipzig";
  j.destinationCompany = "Timber Yard";
  j.jobMarket = "freight_market";
  j.cargo = "Lumber";
  j.cargoMassKg = 18200.0;
  j.plannedDistanceKm = 391;
  return j;
}

}  // namespace

document::TelemetryValues DriveValues(const DriveState& state, GameMode mode) {
  const double angle = kHeading * 2.0 * std::numbers::pi;
  // Without the game there is no truck in the world: its placement is all zeros.
  const double scale = mode == GameMode::NotRunning ? 0.0 : 1.0;
  const double x = scale * (kStartX + state.travelledMetres * std::sin(angle));
  const double z = scale * (kStartZ - state.travelledMetres * std::cos(angle));
  // The trailer's pivot runs about 8 m behind the truck's.
  const double trailerX = x - scale * 8.0 * std::sin(angle);
  const double trailerZ = z + scale * 8.0 * std::cos(angle);

  document::TelemetryValues values;
  values.game = GameAt(state, mode);
  values.truck = TruckAt(state, mode, x, z);
  values.trailer = TrailerAt(state, trailerX, trailerZ);
  values.job = JobAt(state);
  values.navigation = {state.routeSeconds, state.routeMetres,
                       static_cast<double>(state.speedLimitKmh)};
  return values;
}

std::string WriteTelemetryDocument(const DriveState& state, GameMode mode) {
  return document::WriteTelemetryDocument(DriveValues(state, mode));
}

}  // namespace dashwatch::sim
