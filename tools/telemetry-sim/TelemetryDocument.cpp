#include "TelemetryDocument.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "DocumentWriter.h"
#include "DriveScript.h"
#include "TripScript.h"

namespace dashwatch::sim {
namespace {

// Heading of the road as a fraction of a full turn, and where the drive starts.
constexpr double kHeading = 0.3125;
constexpr double kStartX = -31234.5;
constexpr double kStartZ = -12345.25;

void AppendTwoDigits(std::string& out, std::int64_t value) {
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

bool IsLeapYear(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(std::int64_t year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The server's way of writing game times and durations: a date counted from
// 0001-01-01T00:00:00Z, so durations of under a month stay in January of year 1.
std::string GameTime(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t year = 1;
  while (days >= (IsLeapYear(year) ? 366 : 365)) days -= IsLeapYear(year++) ? 366 : 365;
  int month = 1;
  while (days >= DaysInMonth(year, month)) days -= DaysInMonth(year, month++);
  std::string out;
  AppendTwoDigits(out, year / 100);
  AppendTwoDigits(out, year % 100);
  out += '-';
  AppendTwoDigits(out, month);
  out += '-';
  AppendTwoDigits(out, days + 1);
  out += 'T';
  AppendTwoDigits(out, seconds / 3600 % 24);
  out += ':';
  AppendTwoDigits(out, seconds / 60 % 60);
  out += ':';
  AppendTwoDigits(out, seconds % 60);
  out += 'Z';
  return out;
}

void WriteVector(DocumentWriter& w, const char* key, double x, double y, double z) {
  w.BeginObject(key);
  w.Decimal("x", x);
  w.Decimal("y", y);
  w.Decimal("z", z);
  w.EndObject();
}

void WritePlacement(DocumentWriter& w, double x, double y, double z, double pitch) {
  w.BeginObject("placement");
  w.Decimal("x", x);
  w.Decimal("y", y);
  w.Decimal("z", z);
  w.Decimal("heading", kHeading, 6);
  w.Decimal("pitch", pitch, 6);
  w.Decimal("roll", 0.0);
  w.EndObject();
}

double Pitch(const DriveState& state) {
  const double forward = std::fabs(state.speedKmh) / 3.6;
  if (forward < 0.5) {
    return 0.0;
  }
  return std::atan2(state.climbRateMs, forward) / (2.0 * std::numbers::pi);
}

void WriteGame(DocumentWriter& w, const DriveState& state, GameMode mode) {
  const bool running = mode != GameMode::NotRunning;
  w.BeginObject("game");
  w.Boolean("connected", running);
  w.Text("gameName", "ETS2");
  w.Boolean("paused", mode == GameMode::Paused);
  w.Text("time", GameTime(state.gameSeconds));
  w.Decimal("timeScale", running ? kTimeScale : 0.0);
  w.Text("nextRestStopTime", GameTime(state.untilRestStopSeconds));
  w.Text("version", "1.18");
  w.Text("telemetryPluginVersion", "4");
  w.Integer("maxTrailerCount", 10);
  w.EndObject();
}

void WriteTruckIdentity(DocumentWriter& w) {
  w.Text("id", "vehicle.scania.r");
  w.Text("make", "Scania");
  w.Text("model", "R");
  w.Text("licensePlate", "DW 4711");
  w.Text("licensePlateCountry", "germany");
  w.Integer("wheelCount", 6);
}

void WriteTruckMotion(DocumentWriter& w, const DriveState& state) {
  w.Decimal("speed", state.speedKmh);
  w.Decimal("cruiseControlSpeed", state.cruiseControlSpeedKmh);
  w.Boolean("cruiseControlOn", state.cruiseControlOn);
  w.Decimal("odometer", state.odometerKm);
  w.Integer("gear", state.displayedGear);
  w.Integer("displayedGear", state.displayedGear);
  w.Integer("forwardGears", kForwardGears);
  w.Integer("reverseGears", 4);
  w.Text("shifterType", "arcade");
  w.Integer("shifterSlot", 0);
  w.Decimal("engineRpm", state.engineRpm);
  w.Decimal("engineRpmMax", kEngineRpmMax);
}

void WriteTruckFuel(DocumentWriter& w, const DriveState& state, GameMode mode) {
  const double capacity = mode == GameMode::NotRunning ? 0.0 : kFuelCapacityLitres;
  w.Decimal("fuel", state.fuelLitres);
  w.Decimal("fuelCapacity", capacity);
  w.Decimal("fuelAverageConsumption", state.fuelAverageConsumption);
  w.Decimal("fuelWarningFactor", 0.15);
  w.Boolean("fuelWarningOn", state.fuelLitres < 0.15 * capacity);
  w.Decimal("adblue", 61.7);
  w.Decimal("adblueCapacity", 80.0);
  w.Decimal("adblueAverageConsumption", 0.0238);
  w.Boolean("adblueWarningOn", false);
}

void WriteTruckWear(DocumentWriter& w) {
  w.Decimal("wearEngine", 0.0213);
  w.Decimal("wearTransmission", 0.0187);
  w.Decimal("wearCabin", 0.0094);
  w.Decimal("wearChassis", 0.0121);
  w.Decimal("wearWheels", 0.0305);
}

void WriteTruckControls(DocumentWriter& w, const DriveState& state) {
  const double steer = 0.012 * std::sin(state.secondsSinceStart * 0.37);
  const double clutch = state.displayedGear == 0 ? 1.0 : 0.0;
  w.Decimal("userSteer", steer);
  w.Decimal("userThrottle", state.throttle);
  w.Decimal("userBrake", state.brake);
  w.Decimal("userClutch", clutch);
  w.Decimal("gameSteer", steer);
  w.Decimal("gameThrottle", state.cruiseControlOn ? 0.4 : state.throttle);
  w.Decimal("gameBrake", state.brake);
  w.Decimal("gameClutch", clutch);
  w.Boolean("engineOn", true);
  w.Boolean("electricOn", true);
  w.Decimal("retarderBrake", 0.0);
  w.Integer("retarderStepCount", 3);
  w.Boolean("parkBrakeOn", state.parkBrakeOn);
  w.Boolean("motorBrakeOn", state.accelerationMs2 < -0.3);
  w.Boolean("differentialLockOn", false);
  w.Boolean("liftAxleOn", false);
  w.Boolean("hazardWarningOn", false);
  w.Boolean("wipersOn", false);
}

void WriteTruckGauges(DocumentWriter& w, const DriveState& state) {
  w.Decimal("airPressure", 128.4 - 6.0 * state.brake);
  w.Boolean("airPressureWarningOn", false);
  w.Decimal("airPressureWarningValue", 65.0);
  w.Boolean("airPressureEmergencyOn", false);
  w.Decimal("airPressureEmergencyValue", 35.0);
  w.Decimal("brakeTemperature", 38.0 + 40.0 * state.brake);
  w.Decimal("oilPressure", 38.0 + state.engineRpm / 100.0);
  w.Boolean("oilPressureWarningOn", false);
  w.Decimal("oilPressureWarningValue", 10.0);
  w.Decimal("oilTemperature", 88.6);
  w.Decimal("waterTemperature", 84.2);
  w.Boolean("waterTemperatureWarningOn", false);
  w.Decimal("waterTemperatureWarningValue", 105.0);
  w.Decimal("batteryVoltage", 27.6);
  w.Boolean("batteryVoltageWarningOn", false);
  w.Decimal("batteryVoltageWarningValue", 22.0);
}

void WriteTruckLights(DocumentWriter& w, const DriveState& state) {
  w.Decimal("lightsDashboardValue", 1.0);
  w.Boolean("lightsDashboardOn", true);
  w.Boolean("blinkerLeftActive", false);
  w.Boolean("blinkerRightActive", false);
  w.Boolean("blinkerLeftOn", false);
  w.Boolean("blinkerRightOn", false);
  w.Boolean("lightsParkingOn", true);
  w.Boolean("lightsBeamLowOn", true);
  w.Boolean("lightsBeamHighOn", false);
  w.Boolean("lightsAuxFrontOn", false);
  w.Boolean("lightsAuxRoofOn", false);
  w.Boolean("lightsBeaconOn", false);
  w.Boolean("lightsBrakeOn", state.brake > 0.0);
  w.Boolean("lightsReverseOn", state.displayedGear < 0);
}

void WriteTruck(DocumentWriter& w, const DriveState& state, GameMode mode, double x, double z) {
  w.BeginObject("truck");
  WriteTruckIdentity(w);
  WriteTruckMotion(w, state);
  WriteTruckFuel(w, state, mode);
  WriteTruckWear(w);
  WriteTruckControls(w, state);
  WriteTruckGauges(w, state);
  WriteTruckLights(w, state);
  WritePlacement(w, x, state.heightMetres, z, Pitch(state));
  WriteVector(w, "acceleration", 0.0, 0.0, -state.accelerationMs2);
  WriteVector(w, "cabin", 0.0, 1.4235, -1.6572);
  WriteVector(w, "head", -0.7954, 1.3278, -0.5011);
  WriteVector(w, "hook", 0.0, 0.9823, 1.9514);
  w.EndObject();
}

void WriteTrailer(DocumentWriter& w, const DriveState& state, double x, double z) {
  w.BeginObject("trailer");
  w.Boolean("attached", true);
  w.Text("id", "cargo.lumber");
  w.Text("name", "Lumber");
  w.Decimal("mass", 18200.0);
  w.Decimal("wear", 0.0412);
  w.Text("cargo", "Lumber");
  w.Text("cargoId", "lumber");
  w.Decimal("cargoDamage", 0.0031);
  w.Decimal("wearChassis", 0.0388);
  w.Decimal("wearWheels", 0.0507);
  w.Decimal("wearBody", 0.0215);
  w.Integer("wheelCount", 6);
  WritePlacement(w, x, state.heightMetres - 0.05, z, Pitch(state));
  w.EndObject();
}

void WriteJob(DocumentWriter& w, const DriveState& state) {
  w.BeginObject("job");
  w.Integer("income", 12450);
  w.Text("deadlineTime", GameTime(state.jobDeadlineSeconds));
  w.Text("remainingTime", GameTime(state.jobRemainingSeconds));
  w.Text("sourceCity", "Kassel");
  w.Text("sourceCompany", "Sawmill North");
  w.Text("destinationCity", "Leipzig");
  w.Text("destinationCompany", "Timber Yard");
  w.Text("jobMarket", "freight_market");
  w.Text("cargo", "Lumber");
  w.Decimal("cargoMass", 18200.0);
  w.Integer("plannedDistanceKm", 391);
  w.Boolean("isSpecial", false);
  w.EndObject();
}

void WriteNavigation(DocumentWriter& w, const DriveState& state) {
  w.BeginObject("navigation");
  w.Text("estimatedTime", GameTime(state.routeSeconds));
  w.Decimal("estimatedDistance", state.routeMetres, 0);
  w.Decimal("speedLimit", state.speedLimitKmh, 0);
  w.EndObject();
}

}  // namespace

std::string WriteTelemetryDocument(const DriveState& state, GameMode mode) {
  const double angle = kHeading * 2.0 * std::numbers::pi;
  // Without the game there is no truck in the world: its placement is all zeros.
  const double scale = mode == GameMode::NotRunning ? 0.0 : 1.0;
  const double x = scale * (kStartX + state.travelledMetres * std::sin(angle));
  const double z = scale * (kStartZ - state.travelledMetres * std::cos(angle));
  // The trailer's pivot runs about 8 m behind the truck's.
  const double trailerX = x - scale * 8.0 * std::sin(angle);
  const double trailerZ = z + scale * 8.0 * std::cos(angle);

  DocumentWriter w;
  w.BeginObject();
  WriteGame(w, state, mode);
  WriteTruck(w, state, mode, x, z);
  WriteTrailer(w, state, trailerX, trailerZ);
  WriteJob(w, state);
  WriteNavigation(w, state);
  w.EndObject();
  return w.Result();
}

}  // namespace dashwatch::sim
