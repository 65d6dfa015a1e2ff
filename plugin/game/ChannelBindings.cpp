#include "game/ChannelBindings.h"

namespace dashwatch::plugin {
namespace {

template <typename T>
struct ChannelType;
template <>
struct ChannelType<float> {
  static constexpr sdk::ValueType kType = sdk::kFloat;
  static float Read(const sdk::Value& v) { return v.floatValue; }
};
template <>
struct ChannelType<bool> {
  static constexpr sdk::ValueType kType = sdk::kBool;
  static bool Read(const sdk::Value& v) { return v.boolValue != 0; }
};
template <>
struct ChannelType<std::int32_t> {
  static constexpr sdk::ValueType kType = sdk::kS32;
  static std::int32_t Read(const sdk::Value& v) { return v.s32; }
};
template <>
struct ChannelType<std::uint32_t> {
  static constexpr sdk::ValueType kType = sdk::kU32;
  static std::uint32_t Read(const sdk::Value& v) { return v.u32; }
};
template <>
struct ChannelType<sdk::FVector> {
  static constexpr sdk::ValueType kType = sdk::kFVector;
  static sdk::FVector Read(const sdk::Value& v) { return v.fvector; }
};
template <>
struct ChannelType<sdk::DPlacement> {
  static constexpr sdk::ValueType kType = sdk::kDPlacement;
  static sdk::DPlacement Read(const sdk::Value& v) { return v.dplacement; }
};

// The channel callback: only a store into the frame, on the game's thread, every frame.
template <typename T>
void Store(const char* /*name*/, std::uint32_t /*index*/, const sdk::Value* value, void* target) {
  try {
    *static_cast<T*>(target) = value != nullptr && value->type == ChannelType<T>::kType
                                   ? ChannelType<T>::Read(*value)
                                   : T{};
  } catch (...) {
    // Nothing here throws; no exception may reach the game whatever changes.
  }
}

template <typename T>
ChannelBinding Bind(const char* name, T& target) {
  return {name, nullptr, ChannelType<T>::kType, &Store<T>, &target};
}

// A channel of the first trailer: "trailer.0.<x>" since the game reports several trailers,
// "trailer.<x>" before.
template <typename T>
ChannelBinding BindTrailer(const char* name, const char* olderName, T& target) {
  return {name, olderName, ChannelType<T>::kType, &Store<T>, &target};
}

void AddCommon(std::vector<ChannelBinding>& out, CommonChannels& c) {
  out.push_back(Bind("game.time", c.gameTimeMinutes));
  out.push_back(Bind("local.scale", c.localScale));
  out.push_back(Bind("rest.stop", c.restStopMinutes));
}

void AddDriving(std::vector<ChannelBinding>& out, DrivingChannels& d) {
  out.push_back(Bind("truck.speed", d.speed));
  out.push_back(Bind("truck.cruise_control", d.cruiseControl));
  out.push_back(Bind("truck.engine.rpm", d.engineRpm));
  out.push_back(Bind("truck.engine.gear", d.engineGear));
  out.push_back(Bind("truck.displayed.gear", d.displayedGear));
  out.push_back(Bind("truck.hshifter.slot", d.hshifterSlot));
  out.push_back(Bind("truck.odometer", d.odometer));
  out.push_back(Bind("truck.world.placement", d.placement));
  out.push_back(Bind("truck.local.acceleration.linear", d.acceleration));
  out.push_back(Bind("truck.input.steering", d.inputSteering));
  out.push_back(Bind("truck.input.throttle", d.inputThrottle));
  out.push_back(Bind("truck.input.brake", d.inputBrake));
  out.push_back(Bind("truck.input.clutch", d.inputClutch));
  out.push_back(Bind("truck.effective.steering", d.effectiveSteering));
  out.push_back(Bind("truck.effective.throttle", d.effectiveThrottle));
  out.push_back(Bind("truck.effective.brake", d.effectiveBrake));
  out.push_back(Bind("truck.effective.clutch", d.effectiveClutch));
  out.push_back(Bind("truck.engine.enabled", d.engineEnabled));
  out.push_back(Bind("truck.electric.enabled", d.electricEnabled));
  out.push_back(Bind("truck.brake.retarder", d.retarderLevel));
  out.push_back(Bind("truck.brake.parking", d.parkingBrake));
  out.push_back(Bind("truck.brake.motor", d.motorBrake));
  out.push_back(Bind("truck.differential_lock", d.differentialLock));
  out.push_back(Bind("truck.lift_axle", d.liftAxle));
  out.push_back(Bind("truck.hazard.warning", d.hazardWarning));
  out.push_back(Bind("truck.wipers", d.wipers));
}

void AddConsumables(std::vector<ChannelBinding>& out, ConsumableChannels& c) {
  out.push_back(Bind("truck.fuel.amount", c.fuel));
  out.push_back(Bind("truck.fuel.consumption.average", c.fuelAverageConsumption));
  out.push_back(Bind("truck.fuel.warning", c.fuelWarning));
  out.push_back(Bind("truck.adblue", c.adblue));
  out.push_back(Bind("truck.adblue.consumption.average", c.adblueAverageConsumption));
  out.push_back(Bind("truck.adblue.warning", c.adblueWarning));
}

void AddGauges(std::vector<ChannelBinding>& out, GaugeChannels& g) {
  out.push_back(Bind("truck.brake.air.pressure", g.airPressure));
  out.push_back(Bind("truck.brake.air.pressure.warning", g.airPressureWarning));
  out.push_back(Bind("truck.brake.air.pressure.emergency", g.airPressureEmergency));
  out.push_back(Bind("truck.brake.temperature", g.brakeTemperature));
  out.push_back(Bind("truck.oil.pressure", g.oilPressure));
  out.push_back(Bind("truck.oil.pressure.warning", g.oilPressureWarning));
  out.push_back(Bind("truck.oil.temperature", g.oilTemperature));
  out.push_back(Bind("truck.water.temperature", g.waterTemperature));
  out.push_back(Bind("truck.water.temperature.warning", g.waterTemperatureWarning));
  out.push_back(Bind("truck.battery.voltage", g.batteryVoltage));
  out.push_back(Bind("truck.battery.voltage.warning", g.batteryVoltageWarning));
}

void AddLights(std::vector<ChannelBinding>& out, LightChannels& l) {
  out.push_back(Bind("truck.dashboard.backlight", l.dashboardBacklight));
  out.push_back(Bind("truck.lblinker", l.leftBlinkerEnabled));
  out.push_back(Bind("truck.rblinker", l.rightBlinkerEnabled));
  out.push_back(Bind("truck.light.lblinker", l.leftBlinkerLit));
  out.push_back(Bind("truck.light.rblinker", l.rightBlinkerLit));
  out.push_back(Bind("truck.light.parking", l.parking));
  out.push_back(Bind("truck.light.beam.low", l.lowBeam));
  out.push_back(Bind("truck.light.beam.high", l.highBeam));
  out.push_back(Bind("truck.light.aux.front", l.auxFront));
  out.push_back(Bind("truck.light.aux.roof", l.auxRoof));
  out.push_back(Bind("truck.light.beacon", l.beacon));
  out.push_back(Bind("truck.light.brake", l.brake));
  out.push_back(Bind("truck.light.reverse", l.reverse));
}

void AddWear(std::vector<ChannelBinding>& out, WearChannels& w) {
  out.push_back(Bind("truck.wear.engine", w.engine));
  out.push_back(Bind("truck.wear.transmission", w.transmission));
  out.push_back(Bind("truck.wear.cabin", w.cabin));
  out.push_back(Bind("truck.wear.chassis", w.chassis));
  out.push_back(Bind("truck.wear.wheels", w.wheels));
}

void AddNavigation(std::vector<ChannelBinding>& out, NavigationChannels& n) {
  out.push_back(Bind("truck.navigation.distance", n.distance));
  out.push_back(Bind("truck.navigation.time", n.time));
  out.push_back(Bind("truck.navigation.speed.limit", n.speedLimit));
}

void AddTrailer(std::vector<ChannelBinding>& out, TrailerChannels& t) {
  out.push_back(BindTrailer("trailer.0.connected", "trailer.connected", t.connected));
  out.push_back(BindTrailer("trailer.0.cargo.damage", "trailer.cargo.damage", t.cargoDamage));
  out.push_back(BindTrailer("trailer.0.wear.chassis", "trailer.wear.chassis", t.wearChassis));
  out.push_back(BindTrailer("trailer.0.wear.wheels", "trailer.wear.wheels", t.wearWheels));
  out.push_back(BindTrailer("trailer.0.wear.body", "trailer.wear.body", t.wearBody));
  out.push_back(BindTrailer("trailer.0.world.placement", "trailer.world.placement", t.placement));
}

}  // namespace

std::vector<ChannelBinding> ChannelBindings(FrameValues& frame) {
  std::vector<ChannelBinding> out;
  AddCommon(out, frame.common);
  AddDriving(out, frame.driving);
  AddConsumables(out, frame.consumables);
  AddGauges(out, frame.gauges);
  AddLights(out, frame.lights);
  AddWear(out, frame.wear);
  AddNavigation(out, frame.navigation);
  AddTrailer(out, frame.trailer);
  return out;
}

}  // namespace dashwatch::plugin
