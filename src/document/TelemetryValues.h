#pragma once

#include <cstdint>
#include <string>

namespace dashwatch::document {

// Every member of the telemetry document, in the document's own units: km/h, metres, litres,
// kilograms, rpm, and times as whole seconds since 0001-01-01T00:00:00Z (durations likewise
// from zero). Default values are those of "no game": zeros, empty texts, zero dates.
struct Vector3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// A position in metres and an orientation as fractions of a full turn (0..1 for 0..360°).
struct Placement {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double heading = 0.0;
  double pitch = 0.0;
  double roll = 0.0;
};

struct GameValues {
  bool connected = false;
  std::string gameName;  // "ETS2" or "ATS"
  bool paused = false;
  std::int64_t timeSeconds = 0;
  double timeScale = 0.0;
  std::int64_t nextRestStopSeconds = 0;
  std::string version;                 // the game's telemetry version, "1.18"
  std::string telemetryPluginVersion;  // who serves the document
  int maxTrailerCount = 0;
};

struct TruckIdentity {
  std::string id;
  std::string make;
  std::string model;
  std::string licensePlate;
  std::string licensePlateCountry;
  int wheelCount = 0;
};

struct TruckMotion {
  double speedKmh = 0.0;
  double cruiseControlSpeedKmh = 0.0;
  bool cruiseControlOn = false;
  double odometerKm = 0.0;
  int gear = 0;
  int displayedGear = 0;
  int forwardGears = 0;
  int reverseGears = 0;
  std::string shifterType;
  int shifterSlot = 0;
  double engineRpm = 0.0;
  double engineRpmMax = 0.0;
};

struct TruckFuel {
  double fuelLitres = 0.0;
  double fuelCapacity = 0.0;
  double fuelAverageConsumption = 0.0;  // litres per km
  double fuelWarningFactor = 0.0;
  bool fuelWarningOn = false;
  double adblue = 0.0;
  double adblueCapacity = 0.0;
  double adblueAverageConsumption = 0.0;
  bool adblueWarningOn = false;
};

struct TruckWear {
  double engine = 0.0;
  double transmission = 0.0;
  double cabin = 0.0;
  double chassis = 0.0;
  double wheels = 0.0;
};

struct TruckControls {
  double userSteer = 0.0;
  double userThrottle = 0.0;
  double userBrake = 0.0;
  double userClutch = 0.0;
  double gameSteer = 0.0;
  double gameThrottle = 0.0;
  double gameBrake = 0.0;
  double gameClutch = 0.0;
  bool engineOn = false;
  bool electricOn = false;
  double retarderBrake = 0.0;
  int retarderStepCount = 0;
  bool parkBrakeOn = false;
  bool motorBrakeOn = false;
  bool differentialLockOn = false;
  bool liftAxleOn = false;
  bool hazardWarningOn = false;
  bool wipersOn = false;
};

struct TruckGauges {
  double airPressure = 0.0;
  bool airPressureWarningOn = false;
  double airPressureWarningValue = 0.0;
  bool airPressureEmergencyOn = false;
  double airPressureEmergencyValue = 0.0;
  double brakeTemperature = 0.0;
  double oilPressure = 0.0;
  bool oilPressureWarningOn = false;
  double oilPressureWarningValue = 0.0;
  double oilTemperature = 0.0;
  double waterTemperature = 0.0;
  bool waterTemperatureWarningOn = false;
  double waterTemperatureWarningValue = 0.0;
  double batteryVoltage = 0.0;
  bool batteryVoltageWarningOn = false;
  double batteryVoltageWarningValue = 0.0;
};

struct TruckLights {
  double dashboardValue = 0.0;
  bool dashboardOn = false;
  bool blinkerLeftActive = false;
  bool blinkerRightActive = false;
  bool blinkerLeftOn = false;
  bool blinkerRightOn = false;
  bool parkingOn = false;
  bool beamLowOn = false;
  bool beamHighOn = false;
  bool auxFrontOn = false;
  bool auxRoofOn = false;
  bool beaconOn = false;
  bool brakeOn = false;
  bool reverseOn = false;
};

struct TruckValues {
  TruckIdentity identity;
  TruckMotion motion;
  TruckFuel fuel;
  TruckWear wear;
  TruckControls controls;
  TruckGauges gauges;
  TruckLights lights;
  Placement placement;
  Vector3 acceleration;
  Vector3 cabin;
  Vector3 head;
  Vector3 hook;
};

struct TrailerValues {
  bool attached = false;
  std::string id;
  std::string name;
  double massKg = 0.0;
  double wear = 0.0;
  std::string cargo;
  std::string cargoId;
  double cargoDamage = 0.0;
  double wearChassis = 0.0;
  double wearWheels = 0.0;
  double wearBody = 0.0;
  int wheelCount = 0;
  Placement placement;
};

struct JobValues {
  std::int64_t income = 0;
  std::int64_t deadlineSeconds = 0;  // a point in game time
  std::int64_t remainingSeconds = 0;
  std::string sourceCity;
  std::string sourceCompany;
  std::string destinationCity;
  std::string destinationCompany;
  std::string jobMarket;
  std::string cargo;
  double cargoMassKg = 0.0;
  std::int64_t plannedDistanceKm = 0;
  bool isSpecial = false;
};

struct NavigationValues {
  std::int64_t estimatedSeconds = 0;
  double estimatedDistanceMetres = 0.0;
  double speedLimitKmh = 0.0;  // 0: the road has no limit; written as a whole number
};

struct TelemetryValues {
  GameValues game;
  TruckValues truck;
  TrailerValues trailer;
  JobValues job;
  NavigationValues navigation;
};

}  // namespace dashwatch::document
