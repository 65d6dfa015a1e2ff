#pragma once

#include <cstdint>
#include <type_traits>

#include "game/FixedText.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::plugin {

// Everything the document shows, as the game gave it (its units, its types): the game's
// thread fills one frame from the callbacks and publishes a copy at frame end. Plain data
// only, so that storing and publishing never allocate. Zero is "no value" everywhere, as a
// channel that reports no value (or that the game refused) stays at its default.

inline constexpr std::size_t kTextCapacity = 128;  // names of cities, companies, cargo
using Text = FixedText<kTextCapacity>;

enum class GameKind : std::uint8_t { Ets2, Ats };

// Set at init and by the paused/started events.
struct SessionState {
  GameKind game = GameKind::Ets2;
  std::uint32_t telemetryVersion = 0;  // (major << 16) | minor
  bool paused = true;                  // telemetry is paused when init is called
};

struct CommonChannels {
  std::uint32_t gameTimeMinutes = 0;  // absolute, since 00:00 of day 1
  float localScale = 0.0f;
  std::int32_t restStopMinutes = 0;
};

struct DrivingChannels {
  float speed = 0.0f;          // m/s, negative when reversing
  float cruiseControl = 0.0f;  // m/s, 0 when off
  float engineRpm = 0.0f;
  std::int32_t engineGear = 0;
  std::int32_t displayedGear = 0;
  std::uint32_t hshifterSlot = 0;
  float odometer = 0.0f;  // km
  sdk::DPlacement placement = {};
  sdk::FVector acceleration = {};  // vehicle space, m/s²
  float inputSteering = 0.0f;
  float inputThrottle = 0.0f;
  float inputBrake = 0.0f;
  float inputClutch = 0.0f;
  float effectiveSteering = 0.0f;
  float effectiveThrottle = 0.0f;
  float effectiveBrake = 0.0f;
  float effectiveClutch = 0.0f;
  bool engineEnabled = false;
  bool electricEnabled = false;
  std::uint32_t retarderLevel = 0;
  bool parkingBrake = false;
  bool motorBrake = false;
  bool differentialLock = false;
  bool liftAxle = false;
  bool hazardWarning = false;
  bool wipers = false;
};

struct ConsumableChannels {
  float fuel = 0.0f;                    // litres
  float fuelAverageConsumption = 0.0f;  // litres per km
  bool fuelWarning = false;
  float adblue = 0.0f;
  float adblueAverageConsumption = 0.0f;
  bool adblueWarning = false;
};

struct GaugeChannels {
  float airPressure = 0.0f;  // psi
  bool airPressureWarning = false;
  bool airPressureEmergency = false;
  float brakeTemperature = 0.0f;  // °C
  float oilPressure = 0.0f;
  bool oilPressureWarning = false;
  float oilTemperature = 0.0f;
  float waterTemperature = 0.0f;
  bool waterTemperatureWarning = false;
  float batteryVoltage = 0.0f;
  bool batteryVoltageWarning = false;
};

struct LightChannels {
  float dashboardBacklight = 0.0f;  // 0..1
  bool leftBlinkerEnabled = false;  // the switch, regardless of the blinking lamp
  bool rightBlinkerEnabled = false;
  bool leftBlinkerLit = false;
  bool rightBlinkerLit = false;
  bool parking = false;
  bool lowBeam = false;
  bool highBeam = false;
  std::uint32_t auxFront = 0;  // 0 off, 1 dimmed, 2 full
  std::uint32_t auxRoof = 0;
  bool beacon = false;
  bool brake = false;
  bool reverse = false;
};

struct WearChannels {
  float engine = 0.0f;  // 0..1
  float transmission = 0.0f;
  float cabin = 0.0f;
  float chassis = 0.0f;
  float wheels = 0.0f;
};

struct NavigationChannels {
  float distance = 0.0f;    // metres
  float time = 0.0f;        // seconds
  float speedLimit = 0.0f;  // m/s, 0: none
};

// The first trailer.
struct TrailerChannels {
  bool connected = false;
  float cargoDamage = 0.0f;
  float wearChassis = 0.0f;
  float wearWheels = 0.0f;
  float wearBody = 0.0f;
  sdk::DPlacement placement = {};
};

// The "truck" configuration; all defaults when there is no truck.
struct TruckConfig {
  Text brandId;
  Text brand;
  Text name;
  Text licensePlate;
  Text licensePlateCountry;
  float fuelCapacity = 0.0f;
  float fuelWarningFactor = 0.0f;
  float adblueCapacity = 0.0f;
  float airPressureWarning = 0.0f;
  float airPressureEmergency = 0.0f;
  float oilPressureWarning = 0.0f;
  float waterTemperatureWarning = 0.0f;
  float batteryVoltageWarning = 0.0f;
  float rpmLimit = 0.0f;
  std::uint32_t forwardGears = 0;
  std::uint32_t reverseGears = 0;
  std::uint32_t retarderSteps = 0;
  std::uint32_t wheelCount = 0;
  sdk::FVector cabinPosition = {};  // vehicle space
  sdk::FVector headPosition = {};   // cabin space
  sdk::FVector hookPosition = {};   // vehicle space
};

// The first trailer's configuration ("trailer" or "trailer.0").
struct TrailerConfig {
  std::uint32_t wheelCount = 0;
};

// The "job" configuration; present is false when there is no job.
struct JobConfig {
  bool present = false;
  Text cargoId;
  Text cargo;
  Text sourceCity;
  Text sourceCompany;
  Text destinationCity;
  Text destinationCompany;
  Text jobMarket;
  float cargoMass = 0.0f;  // kg
  std::uint64_t income = 0;
  std::uint32_t deliveryTimeMinutes = 0;  // absolute game time
  std::uint32_t plannedDistanceKm = 0;
  bool specialJob = false;
};

struct ControlsConfig {
  FixedText<32> shifterType;
};

struct FrameValues {
  SessionState session;
  CommonChannels common;
  DrivingChannels driving;
  ConsumableChannels consumables;
  GaugeChannels gauges;
  LightChannels lights;
  WearChannels wear;
  NavigationChannels navigation;
  TrailerChannels trailer;
  TruckConfig truck;
  TrailerConfig trailerConfig;
  JobConfig job;
  ControlsConfig controls;
};

static_assert(std::is_trivially_copyable_v<FrameValues>);

}  // namespace dashwatch::plugin
