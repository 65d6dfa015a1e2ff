#include "game/ValuesOfFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace dashwatch::plugin {
namespace {

constexpr double kKmhPerMs = 3.6;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr int kSdkTrailerCount = 10;  // the most trailers the telemetry reports

// A number the document can carry: a value the game left undefined (NaN, infinity) is 0, and
// no value is so large that its fixed-point text would not fit the writer.
double Number(double value) {
  return std::isfinite(value) ? std::clamp(value, -1e15, 1e15) : 0.0;
}

std::string Text(std::string_view text) {
  return std::string(text);
}

// Whole seconds of a duration the game gives in seconds; 0 when it is not a positive number.
std::int64_t WholeSeconds(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0) return 0;
  return std::llround(std::min(seconds, 1e12));
}

document::Vector3 VectorOf(const sdk::FVector& v) {
  return {Number(v.x), Number(v.y), Number(v.z)};
}

document::Placement PlacementOf(const sdk::DPlacement& p) {
  return {Number(p.position.x),          Number(p.position.y),        Number(p.position.z),
          Number(p.orientation.heading), Number(p.orientation.pitch), Number(p.orientation.roll)};
}

document::GameValues GameOf(const FrameValues& frame, std::string_view pluginVersion) {
  document::GameValues g;
  g.connected = true;
  g.gameName = frame.session.game == GameKind::Ats ? "ATS" : "ETS2";
  g.paused = frame.session.paused;
  g.timeSeconds = frame.common.gameTimeMinutes * kSecondsPerMinute;
  g.timeScale = Number(frame.common.localScale);
  g.nextRestStopSeconds =
      std::max<std::int64_t>(frame.common.restStopMinutes, 0) * kSecondsPerMinute;
  g.version = VersionText(frame.session.telemetryVersion);
  g.telemetryPluginVersion = Text(pluginVersion);
  g.maxTrailerCount = kSdkTrailerCount;
  return g;
}

document::TruckIdentity IdentityOf(const TruckConfig& truck) {
  return {Text(truck.brandId.View()),
          Text(truck.brand.View()),
          Text(truck.name.View()),
          Text(truck.licensePlate.View()),
          Text(truck.licensePlateCountry.View()),
          static_cast<int>(truck.wheelCount)};
}

document::TruckMotion MotionOf(const FrameValues& frame) {
  const DrivingChannels& d = frame.driving;
  document::TruckMotion m;
  m.speedKmh = Number(d.speed * kKmhPerMs);
  m.cruiseControlSpeedKmh = Number(d.cruiseControl * kKmhPerMs);
  m.cruiseControlOn = d.cruiseControl != 0.0f;
  m.odometerKm = Number(d.odometer);
  m.gear = d.engineGear;
  m.displayedGear = d.displayedGear;
  m.forwardGears = static_cast<int>(frame.truck.forwardGears);
  m.reverseGears = static_cast<int>(frame.truck.reverseGears);
  m.shifterType = Text(frame.controls.shifterType.View());
  m.shifterSlot = static_cast<int>(d.hshifterSlot);
  m.engineRpm = Number(d.engineRpm);
  m.engineRpmMax = Number(frame.truck.rpmLimit);
  return m;
}

document::TruckFuel FuelOf(const FrameValues& frame) {
  const ConsumableChannels& c = frame.consumables;
  document::TruckFuel f;
  f.fuelLitres = Number(c.fuel);
  f.fuelCapacity = Number(frame.truck.fuelCapacity);
  f.fuelAverageConsumption = Number(c.fuelAverageConsumption);
  f.fuelWarningFactor = Number(frame.truck.fuelWarningFactor);
  f.fuelWarningOn = c.fuelWarning;
  f.adblue = Number(c.adblue);
  f.adblueCapacity = Number(frame.truck.adblueCapacity);
  f.adblueAverageConsumption = Number(c.adblueAverageConsumption);
  f.adblueWarningOn = c.adblueWarning;
  return f;
}

document::TruckWear WearOf(const WearChannels& w) {
  return {Number(w.engine), Number(w.transmission), Number(w.cabin), Number(w.chassis),
          Number(w.wheels)};
}

document::TruckControls ControlsOf(const FrameValues& frame) {
  const DrivingChannels& d = frame.driving;
  document::TruckControls c;
  c.userSteer = Number(d.inputSteering);
  c.userThrottle = Number(d.inputThrottle);
  c.userBrake = Number(d.inputBrake);
  c.userClutch = Number(d.inputClutch);
  c.gameSteer = Number(d.effectiveSteering);
  c.gameThrottle = Number(d.effectiveThrottle);
  c.gameBrake = Number(d.effectiveBrake);
  c.gameClutch = Number(d.effectiveClutch);
  c.engineOn = d.engineEnabled;
  c.electricOn = d.electricEnabled;
  c.retarderBrake = d.retarderLevel;
  c.retarderStepCount = static_cast<int>(frame.truck.retarderSteps);
  c.parkBrakeOn = d.parkingBrake;
  c.motorBrakeOn = d.motorBrake;
  c.differentialLockOn = d.differentialLock;
  c.liftAxleOn = d.liftAxle;
  c.hazardWarningOn = d.hazardWarning;
  c.wipersOn = d.wipers;
  return c;
}

document::TruckGauges GaugesOf(const FrameValues& frame) {
  const GaugeChannels& g = frame.gauges;
  const TruckConfig& t = frame.truck;
  document::TruckGauges out;
  out.airPressure = Number(g.airPressure);
  out.airPressureWarningOn = g.airPressureWarning;
  out.airPressureWarningValue = Number(t.airPressureWarning);
  out.airPressureEmergencyOn = g.airPressureEmergency;
  out.airPressureEmergencyValue = Number(t.airPressureEmergency);
  out.brakeTemperature = Number(g.brakeTemperature);
  out.oilPressure = Number(g.oilPressure);
  out.oilPressureWarningOn = g.oilPressureWarning;
  out.oilPressureWarningValue = Number(t.oilPressureWarning);
  out.oilTemperature = Number(g.oilTemperature);
  out.waterTemperature = Number(g.waterTemperature);
  out.waterTemperatureWarningOn = g.waterTemperatureWarning;
  out.waterTemperatureWarningValue = Number(t.waterTemperatureWarning);
  out.batteryVoltage = Number(g.batteryVoltage);
  out.batteryVoltageWarningOn = g.batteryVoltageWarning;
  out.batteryVoltageWarningValue = Number(t.batteryVoltageWarning);
  return out;
}

document::TruckLights LightsOf(const LightChannels& l) {
  document::TruckLights out;
  out.dashboardValue = Number(l.dashboardBacklight);
  out.dashboardOn = l.dashboardBacklight > 0.0f;
  out.blinkerLeftActive = l.leftBlinkerEnabled;
  out.blinkerRightActive = l.rightBlinkerEnabled;
  out.blinkerLeftOn = l.leftBlinkerLit;
  out.blinkerRightOn = l.rightBlinkerLit;
  out.parkingOn = l.parking;
  out.beamLowOn = l.lowBeam;
  out.beamHighOn = l.highBeam;
  out.auxFrontOn = l.auxFront != 0;
  out.auxRoofOn = l.auxRoof != 0;
  out.beaconOn = l.beacon;
  out.brakeOn = l.brake;
  out.reverseOn = l.reverse;
  return out;
}

document::TruckValues TruckOf(const FrameValues& frame) {
  document::TruckValues t;
  t.identity = IdentityOf(frame.truck);
  t.motion = MotionOf(frame);
  t.fuel = FuelOf(frame);
  t.wear = WearOf(frame.wear);
  t.controls = ControlsOf(frame);
  t.gauges = GaugesOf(frame);
  t.lights = LightsOf(frame.lights);
  t.placement = PlacementOf(frame.driving.placement);
  t.acceleration = VectorOf(frame.driving.acceleration);
  t.cabin = VectorOf(frame.truck.cabinPosition);
  t.head = VectorOf(frame.truck.headPosition);
  t.hook = VectorOf(frame.truck.hookPosition);
  return t;
}

document::TrailerValues TrailerOf(const FrameValues& frame) {
  const TrailerChannels& c = frame.trailer;
  const JobConfig& job = frame.job;
  document::TrailerValues t;
  t.attached = c.connected;
  t.id = Text(job.cargoId.View());
  t.name = Text(job.cargo.View());
  t.massKg = Number(job.cargoMass);
  t.wear = Number(c.wearChassis);
  t.cargo = Text(job.cargo.View());
  t.cargoId = Text(job.cargoId.View());
  t.cargoDamage = Number(c.cargoDamage);
  t.wearChassis = Number(c.wearChassis);
  t.wearWheels = Number(c.wearWheels);
  t.wearBody = Number(c.wearBody);
  t.wheelCount = static_cast<int>(frame.trailerConfig.wheelCount);
  t.placement = PlacementOf(c.placement);
  return t;
}

document::JobValues JobOf(const FrameValues& frame) {
  const JobConfig& job = frame.job;
  document::JobValues j;
  if (!job.present) return j;
  const std::int64_t deadline = job.deliveryTimeMinutes;
  j.income = static_cast<std::int64_t>(
      std::min<std::uint64_t>(job.income, std::numeric_limits<std::int64_t>::max()));
  j.deadlineSeconds = deadline * kSecondsPerMinute;
  j.remainingSeconds =
      std::max<std::int64_t>(deadline - frame.common.gameTimeMinutes, 0) * kSecondsPerMinute;
  j.sourceCity = Text(job.sourceCity.View());
  j.sourceCompany = Text(job.sourceCompany.View());
  j.destinationCity = Text(job.destinationCity.View());
  j.destinationCompany = Text(job.destinationCompany.View());
  j.jobMarket = Text(job.jobMarket.View());
  j.cargo = Text(job.cargo.View());
  j.cargoMassKg = Number(job.cargoMass);
  j.plannedDistanceKm = job.plannedDistanceKm;
  j.isSpecial = job.specialJob;
  return j;
}

document::NavigationValues NavigationOf(const NavigationChannels& n) {
  document::NavigationValues out;
  out.estimatedSeconds = WholeSeconds(n.time);
  out.estimatedDistanceMetres = std::max(Number(n.distance), 0.0);
  out.speedLimitKmh = std::max(std::round(Number(n.speedLimit * kKmhPerMs)), 0.0);
  return out;
}

}  // namespace

std::string VersionText(std::uint32_t version) {
  const std::uint32_t minor = sdk::MinorOf(version);
  return std::to_string(sdk::MajorOf(version)) + (minor < 10 ? ".0" : ".") + std::to_string(minor);
}

document::TelemetryValues ValuesOfFrame(const FrameValues& frame, std::string_view pluginVersion) {
  document::TelemetryValues values;
  values.game = GameOf(frame, pluginVersion);
  values.truck = TruckOf(frame);
  values.trailer = TrailerOf(frame);
  values.job = JobOf(frame);
  values.navigation = NavigationOf(frame.navigation);
  return values;
}

}  // namespace dashwatch::plugin
