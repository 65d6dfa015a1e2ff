#include "ChannelTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "ValueConversion.h"

namespace dashwatch::gamehost {
namespace {

using V = document::TelemetryValues;

double MetresPerSecond(double kmh) {
  return kmh / 3.6;
}

// The game counts its clock in whole minutes; the document in seconds.
std::int64_t WholeMinutes(std::int64_t seconds) {
  return seconds <= 0 ? 0 : seconds / 60;
}

sdk::Value Placement(const document::Placement& p) {
  return MakeDPlacement(p.x, p.y, p.z, p.heading, p.pitch, p.roll);
}

// Vehicle space looks down -z: a truck going forward moves towards -z.
sdk::Value ForwardVelocity(double speedKmh) {
  return MakeFVector(0.0, 0.0, -MetresPerSecond(speedKmh));
}

sdk::Value Still() {
  return MakeFVector(0.0, 0.0, 0.0);
}
sdk::Value NoOffset() {
  return Convert(MakeDPlacement(0, 0, 0, 0, 0, 0), sdk::kFPlacement);
}

double FuelRangeKm(const document::TruckFuel& f) {
  return f.fuelAverageConsumption > 0.0 ? f.fuelLitres / f.fuelAverageConsumption : 0.0;
}

// The channels and where their values come from in the document. Names and types are the
// SDK's (scssdk_telemetry_common_channels, _truck_common_channels, _job_common_channels).
const ChannelSpec kGameAndTruck[] = {
    // The game.
    {"game.time", sdk::kU32,
     [](const V& v) {
       return MakeU32(static_cast<std::uint32_t>(WholeMinutes(v.game.timeSeconds)));
     }},
    {"local.scale", sdk::kFloat, [](const V& v) { return MakeFloat(v.game.timeScale); }},
    {"rest.stop", sdk::kS32,
     [](const V& v) {
       return MakeS32(static_cast<std::int32_t>(WholeMinutes(v.game.nextRestStopSeconds)));
     }},
    {"multiplayer.time.offset", sdk::kS32, [](const V&) { return MakeS32(0); }},
    // Movement.
    {"truck.world.placement", sdk::kDPlacement,
     [](const V& v) { return Placement(v.truck.placement); }},
    {"truck.local.velocity.linear", sdk::kFVector,
     [](const V& v) { return ForwardVelocity(v.truck.motion.speedKmh); }},
    {"truck.local.acceleration.linear", sdk::kFVector,
     [](const V& v) {
       const auto& a = v.truck.acceleration;
       return MakeFVector(a.x, a.y, a.z);
     }},
    // The drive goes straight and the cabin and the driver's head hold still: zeros, which
    // the document does not carry.
    {"truck.local.velocity.angular", sdk::kFVector, [](const V&) { return Still(); }},
    {"truck.local.acceleration.angular", sdk::kFVector, [](const V&) { return Still(); }},
    {"truck.cabin.offset", sdk::kFPlacement, [](const V&) { return NoOffset(); }},
    {"truck.cabin.velocity.angular", sdk::kFVector, [](const V&) { return Still(); }},
    {"truck.cabin.acceleration.angular", sdk::kFVector, [](const V&) { return Still(); }},
    {"truck.head.offset", sdk::kFPlacement, [](const V&) { return NoOffset(); }},
    {"truck.speed", sdk::kFloat,
     [](const V& v) { return MakeFloat(MetresPerSecond(v.truck.motion.speedKmh)); }},
    {"truck.cruise_control", sdk::kFloat,
     [](const V& v) { return MakeFloat(MetresPerSecond(v.truck.motion.cruiseControlSpeedKmh)); }},
    // Powertrain.
    {"truck.engine.rpm", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.motion.engineRpm); }},
    {"truck.engine.gear", sdk::kS32, [](const V& v) { return MakeS32(v.truck.motion.gear); }},
    {"truck.displayed.gear", sdk::kS32,
     [](const V& v) { return MakeS32(v.truck.motion.displayedGear); }},
    {"truck.hshifter.slot", sdk::kU32,
     [](const V& v) {
       return MakeU32(static_cast<std::uint32_t>(std::max(v.truck.motion.shifterSlot, 0)));
     }},
    // Driving: the player's input and what the simulation uses.
    {"truck.input.steering", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.controls.userSteer); }},
    {"truck.input.throttle", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.controls.userThrottle); }},
    {"truck.input.brake", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.controls.userBrake); }},
    {"truck.input.clutch", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.controls.userClutch); }},
    {"truck.effective.steering", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.controls.gameSteer); }},
    {"truck.effective.throttle", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.controls.gameThrottle); }},
    {"truck.effective.brake", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.controls.gameBrake); }},
    {"truck.effective.clutch", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.controls.gameClutch); }},
    // Brakes.
    {"truck.brake.parking", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.controls.parkBrakeOn); }},
    {"truck.brake.motor", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.controls.motorBrakeOn); }},
    {"truck.brake.retarder", sdk::kU32,
     [](const V& v) {
       return MakeU32(
           static_cast<std::uint32_t>(std::max(0.0, std::round(v.truck.controls.retarderBrake))));
     }},
    {"truck.brake.air.pressure", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.gauges.airPressure); }},
    {"truck.brake.air.pressure.warning", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.gauges.airPressureWarningOn); }},
    {"truck.brake.air.pressure.emergency", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.gauges.airPressureEmergencyOn); }},
    {"truck.brake.temperature", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.gauges.brakeTemperature); }},
    // Consumables.
    {"truck.fuel.amount", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.fuel.fuelLitres); }},
    {"truck.fuel.warning", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.fuel.fuelWarningOn); }},
    {"truck.fuel.consumption.average", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.fuel.fuelAverageConsumption); }},
    {"truck.fuel.range", sdk::kFloat,
     [](const V& v) { return MakeFloat(FuelRangeKm(v.truck.fuel)); }},
    {"truck.adblue", sdk::kFloat, [](const V& v) { return MakeFloat(v.truck.fuel.adblue); }},
    {"truck.adblue.warning", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.fuel.adblueWarningOn); }},
    {"truck.adblue.consumption.average", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.fuel.adblueAverageConsumption); }},
    // Oil, water, battery.
    {"truck.oil.pressure", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.gauges.oilPressure); }},
    {"truck.oil.pressure.warning", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.gauges.oilPressureWarningOn); }},
    {"truck.oil.temperature", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.gauges.oilTemperature); }},
    {"truck.water.temperature", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.gauges.waterTemperature); }},
    {"truck.water.temperature.warning", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.gauges.waterTemperatureWarningOn); }},
    {"truck.battery.voltage", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.gauges.batteryVoltage); }},
    {"truck.battery.voltage.warning", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.gauges.batteryVoltageWarningOn); }},
    // What is switched on.
    {"truck.electric.enabled", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.controls.electricOn); }},
    {"truck.engine.enabled", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.controls.engineOn); }},
    {"truck.lblinker", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.lights.blinkerLeftActive); }},
    {"truck.rblinker", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.lights.blinkerRightActive); }},
    {"truck.hazard.warning", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.controls.hazardWarningOn); }},
    {"truck.light.lblinker", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.lights.blinkerLeftOn); }},
    {"truck.light.rblinker", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.lights.blinkerRightOn); }},
    {"truck.light.parking", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.lights.parkingOn); }},
    {"truck.light.beam.low", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.lights.beamLowOn); }},
    {"truck.light.beam.high", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.lights.beamHighOn); }},
    // 0 off, 1 dimmed, 2 full.
    {"truck.light.aux.front", sdk::kU32,
     [](const V& v) { return MakeU32(v.truck.lights.auxFrontOn ? 2 : 0); }},
    {"truck.light.aux.roof", sdk::kU32,
     [](const V& v) { return MakeU32(v.truck.lights.auxRoofOn ? 2 : 0); }},
    {"truck.light.beacon", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.lights.beaconOn); }},
    {"truck.light.brake", sdk::kBool, [](const V& v) { return MakeBool(v.truck.lights.brakeOn); }},
    {"truck.light.reverse", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.lights.reverseOn); }},
    {"truck.wipers", sdk::kBool, [](const V& v) { return MakeBool(v.truck.controls.wipersOn); }},
    {"truck.dashboard.backlight", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.lights.dashboardValue); }},
    {"truck.differential_lock", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.controls.differentialLockOn); }},
    {"truck.lift_axle", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.controls.liftAxleOn); }},
    {"truck.lift_axle.indicator", sdk::kBool,
     [](const V& v) { return MakeBool(v.truck.controls.liftAxleOn); }},
    {"truck.trailer.lift_axle", sdk::kBool, [](const V&) { return MakeBool(false); }},
    {"truck.trailer.lift_axle.indicator", sdk::kBool, [](const V&) { return MakeBool(false); }},
    // Wear, 0 to 1.
    {"truck.wear.engine", sdk::kFloat, [](const V& v) { return MakeFloat(v.truck.wear.engine); }},
    {"truck.wear.transmission", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.wear.transmission); }},
    {"truck.wear.cabin", sdk::kFloat, [](const V& v) { return MakeFloat(v.truck.wear.cabin); }},
    {"truck.wear.chassis", sdk::kFloat, [](const V& v) { return MakeFloat(v.truck.wear.chassis); }},
    {"truck.wear.wheels", sdk::kFloat, [](const V& v) { return MakeFloat(v.truck.wear.wheels); }},
    // Odometer and the route advisor.
    {"truck.odometer", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.truck.motion.odometerKm); }},
    {"truck.navigation.distance", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.navigation.estimatedDistanceMetres); }},
    {"truck.navigation.time", sdk::kFloat,
     [](const V& v) { return MakeFloat(static_cast<double>(v.navigation.estimatedSeconds)); }},
    {"truck.navigation.speed.limit", sdk::kFloat,
     [](const V& v) { return MakeFloat(MetresPerSecond(v.navigation.speedLimitKmh)); }},
    // The job.
    {"job.cargo.damage", sdk::kFloat, [](const V& v) { return MakeFloat(v.trailer.cargoDamage); }},
};

// scssdk_telemetry_trailer_common_channels.
const ChannelSpec kTrailer[] = {
    {"trailer.connected", sdk::kBool, [](const V& v) { return MakeBool(v.trailer.attached); }},
    {"trailer.cargo.damage", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.trailer.cargoDamage); }},
    {"trailer.world.placement", sdk::kDPlacement,
     [](const V& v) { return Placement(v.trailer.placement); }},
    {"trailer.velocity.linear", sdk::kFVector,
     [](const V& v) { return ForwardVelocity(v.truck.motion.speedKmh); }},
    {"trailer.velocity.angular", sdk::kFVector, [](const V&) { return Still(); }},
    {"trailer.acceleration.linear", sdk::kFVector,
     [](const V& v) {
       const auto& a = v.truck.acceleration;
       return MakeFVector(a.x, a.y, a.z);
     }},
    {"trailer.acceleration.angular", sdk::kFVector, [](const V&) { return Still(); }},
    {"trailer.wear.chassis", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.trailer.wearChassis); }},
    {"trailer.wear.wheels", sdk::kFloat,
     [](const V& v) { return MakeFloat(v.trailer.wearWheels); }},
    {"trailer.wear.body", sdk::kFloat, [](const V& v) { return MakeFloat(v.trailer.wearBody); }},
};

const ChannelSpec* FindIn(std::span<const ChannelSpec> table, std::string_view name) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const ChannelSpec& spec) { return spec.name == name; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

std::span<const ChannelSpec> GameAndTruckChannels() {
  return kGameAndTruck;
}
std::span<const ChannelSpec> TrailerChannels() {
  return kTrailer;
}

std::optional<ChannelRef> FindChannel(std::string_view name) {
  if (const ChannelSpec* spec = FindIn(kGameAndTruck, name)) {
    return ChannelRef{spec, -1};
  }
  if (const ChannelSpec* spec = FindIn(kTrailer, name)) {
    return ChannelRef{spec, 0};
  }
  // "trailer.N.NAME" is "trailer.NAME" of the trailer N.
  constexpr std::string_view kPrefix = "trailer.";
  if (name.size() > kPrefix.size() + 2 && name.substr(0, kPrefix.size()) == kPrefix) {
    const char digit = name[kPrefix.size()];
    if (digit >= '0' && digit <= '9' && name[kPrefix.size() + 1] == '.') {
      const std::string plain = std::string(kPrefix) + std::string(name.substr(kPrefix.size() + 2));
      if (const ChannelSpec* spec = FindIn(kTrailer, plain)) {
        return ChannelRef{spec, digit - '0'};
      }
    }
  }
  return std::nullopt;
}

std::optional<sdk::Value> ReadChannel(const ChannelRef& channel,
                                      const document::TelemetryValues& values) {
  if (channel.trailer > 0) {
    return std::nullopt;  // the drive pulls one trailer
  }
  return channel.spec->read(values);
}

}  // namespace dashwatch::gamehost
