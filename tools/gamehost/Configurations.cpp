#include "Configurations.h"

#include <cmath>

#include "ChannelTable.h"
#include "ValueConversion.h"

namespace dashwatch::gamehost {
namespace {

Attribute Text(std::string name, std::string text) {
  Attribute a;
  a.name = std::move(name);
  a.value = MakeString(nullptr);
  a.text = std::move(text);
  return a;
}

Attribute Numeric(std::string name, const sdk::Value& value) {
  Attribute a;
  a.name = std::move(name);
  a.value = value;
  return a;
}

std::uint32_t U32Of(std::int64_t value) {
  return value <= 0 ? 0 : static_cast<std::uint32_t>(value);
}

AttributeSet Controls(const document::TelemetryValues& v) {
  return {"controls", {Text("shifter.type", v.truck.motion.shifterType)}};
}

AttributeSet Truck(const document::TelemetryValues& v) {
  const auto& t = v.truck;
  const auto vector = [](const document::Vector3& p) { return MakeFVector(p.x, p.y, p.z); };
  // The document's truck.id is the SDK's brand_id.
  return {"truck",
          {Text("brand_id", t.identity.id),
           Text("brand", t.identity.make),
           Text("id", t.identity.id),
           Text("name", t.identity.model),
           Numeric("fuel.capacity", MakeFloat(t.fuel.fuelCapacity)),
           Numeric("fuel.warning.factor", MakeFloat(t.fuel.fuelWarningFactor)),
           Numeric("adblue.capacity", MakeFloat(t.fuel.adblueCapacity)),
           Numeric("brake.air.pressure.warning", MakeFloat(t.gauges.airPressureWarningValue)),
           Numeric("brake.air.pressure.emergency", MakeFloat(t.gauges.airPressureEmergencyValue)),
           Numeric("oil.pressure.warning", MakeFloat(t.gauges.oilPressureWarningValue)),
           Numeric("water.temperature.warning", MakeFloat(t.gauges.waterTemperatureWarningValue)),
           Numeric("battery.voltage.warning", MakeFloat(t.gauges.batteryVoltageWarningValue)),
           Numeric("rpm.limit", MakeFloat(t.motion.engineRpmMax)),
           Numeric("gears.forward", MakeU32(U32Of(t.motion.forwardGears))),
           Numeric("gears.reverse", MakeU32(U32Of(t.motion.reverseGears))),
           Numeric("retarder.steps", MakeU32(U32Of(t.controls.retarderStepCount))),
           Numeric("cabin.position", vector(t.cabin)),
           Numeric("head.position", vector(t.head)),
           Numeric("hook.position", vector(t.hook)),
           Text("license.plate", t.identity.licensePlate),
           Text("license.plate.country", t.identity.licensePlateCountry),
           Text("license.plate.country.id", IdOf(t.identity.licensePlateCountry)),
           Numeric("wheels.count", MakeU32(U32Of(t.identity.wheelCount)))}};
}

std::vector<Attribute> TrailerAttributes(const document::TelemetryValues& v) {
  const auto& t = v.trailer;
  return {Text("id", t.id), Text("cargo.accessory.id", t.id), Text("name", t.name),
          Numeric("wheels.count", MakeU32(U32Of(t.wheelCount)))};
}

AttributeSet Job(const document::TelemetryValues& v, bool present) {
  if (!present) {
    return {"job", {}};
  }
  const auto& j = v.job;
  return {
      "job",
      {Text("cargo.id", v.trailer.cargoId), Text("cargo", j.cargo),
       Numeric("cargo.mass", MakeFloat(j.cargoMassKg)),
       Text("destination.city.id", IdOf(j.destinationCity)),
       Text("destination.city", j.destinationCity),
       Text("destination.company.id", IdOf(j.destinationCompany)),
       Text("destination.company", j.destinationCompany),
       Text("source.city.id", IdOf(j.sourceCity)), Text("source.city", j.sourceCity),
       Text("source.company.id", IdOf(j.sourceCompany)), Text("source.company", j.sourceCompany),
       Numeric("income", MakeU64(j.income <= 0 ? 0 : static_cast<std::uint64_t>(j.income))),
       // Absolute game minutes, as game.time.
       Numeric("delivery.time", MakeU32(U32Of(j.deadlineSeconds / 60))),
       Numeric("planned_distance.km", MakeU32(U32Of(j.plannedDistanceKm))),
       Numeric("cargo.loaded", MakeBool(true)), Text("job.market", j.jobMarket),
       Numeric("is.special.job", MakeBool(j.isSpecial))}};
}

}  // namespace

bool Attribute::operator==(const Attribute& other) const {
  return name == other.name && index == other.index && text == other.text &&
         SameValue(value, other.value);
}

std::vector<AttributeSet> DriveConfigurations(const document::TelemetryValues& values,
                                              bool jobPresent) {
  std::vector<AttributeSet> sets;
  sets.reserve(4 + kTrailerSlots);
  sets.push_back(Controls(values));
  sets.push_back(Truck(values));
  sets.push_back({"trailer", TrailerAttributes(values)});
  for (int slot = 0; slot < kTrailerSlots; ++slot) {
    std::vector<Attribute> attributes;
    if (slot == 0) {
      attributes = TrailerAttributes(values);
    }
    sets.push_back({"trailer." + std::to_string(slot), std::move(attributes)});
  }
  sets.push_back(Job(values, jobPresent));
  return sets;
}

AttributeSet JobDeliveredEvent(const document::TelemetryValues& values) {
  const auto& j = values.job;
  // The trip took as long as the route advisor planned it, at 75 km/h.
  const auto minutes = static_cast<std::uint32_t>(std::lround(j.plannedDistanceKm / 75.0 * 60.0));
  return {"job.delivered",
          {Numeric("revenue", MakeS64(j.income)),
           Numeric("earned.xp", MakeS32(static_cast<std::int32_t>(j.plannedDistanceKm * 2))),
           Numeric("cargo.damage", MakeFloat(values.trailer.cargoDamage)),
           Numeric("distance.km", MakeFloat(static_cast<double>(j.plannedDistanceKm))),
           Numeric("delivery.time", MakeU32(minutes)), Numeric("auto.park.used", MakeBool(false)),
           Numeric("auto.load.used", MakeBool(true))}};
}

AttributeSet JobCancelledEvent(const document::TelemetryValues& values) {
  return {"job.cancelled", {Numeric("cancel.penalty", MakeS64(values.job.income / 10))}};
}

std::string IdOf(const std::string& name) {
  std::string id;
  id.reserve(name.size());
  for (const char c : name) {
    if (c >= 'A' && c <= 'Z') {
      id += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      id += c;
    } else {
      id += '_';
    }
  }
  return id;
}

}  // namespace dashwatch::gamehost
