#include "game/ConfigurationEvents.h"

#include <optional>
#include <string_view>

namespace dashwatch::plugin {
namespace {

// Attributes of a configuration, by name, into members of Config.
template <typename Config>
struct Attributes {
  struct TextMember {
    std::string_view name;
    Text Config::*member;
  };
  struct FloatMember {
    std::string_view name;
    float Config::*member;
  };
  struct CountMember {
    std::string_view name;
    std::uint32_t Config::*member;
  };
  struct VectorMember {
    std::string_view name;
    sdk::FVector Config::*member;
  };
};

std::optional<double> NumberOf(const sdk::Value& value) {
  switch (value.type) {
    case sdk::kFloat:
      return value.floatValue;
    case sdk::kDouble:
      return value.doubleValue;
    case sdk::kS32:
      return value.s32;
    case sdk::kU32:
      return value.u32;
    case sdk::kS64:
      return static_cast<double>(value.s64);
    case sdk::kU64:
      return static_cast<double>(value.u64);
    default:
      return std::nullopt;
  }
}

std::optional<std::string_view> TextOf(const sdk::Value& value) {
  if (value.type != sdk::kString || value.string == nullptr) return std::nullopt;
  return std::string_view(value.string);
}

std::uint32_t CountOf(const sdk::Value& value) {
  switch (value.type) {
    case sdk::kU32:
      return value.u32;
    case sdk::kS32:
      return value.s32 > 0 ? static_cast<std::uint32_t>(value.s32) : 0;
    case sdk::kU64:
      return value.u64 > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(value.u64);
    default:
      return 0;
  }
}

// u64 as the game sends it; another number type, as long as it is not negative.
std::uint64_t IncomeOf(const sdk::Value& value) {
  if (value.type == sdk::kU64) return value.u64;
  const auto number = NumberOf(value);
  return number && *number > 0.0 && *number < 1.8e19 ? static_cast<std::uint64_t>(*number) : 0;
}

bool FlagOf(const sdk::Value& value) {
  if (value.type == sdk::kBool) return value.boolValue != 0;
  const auto number = NumberOf(value);
  return number && *number != 0.0;
}

// Calls take(name, value) for each attribute that is not an array element.
template <typename Take>
void ForEachAttribute(const sdk::NamedValue* attributes, Take take) {
  for (const sdk::NamedValue* a = attributes; a != nullptr && a->name != nullptr; ++a) {
    if (a->index == sdk::kNotAnArray) take(std::string_view(a->name), a->value);
  }
}

bool HasAttributes(const sdk::NamedValue* attributes) {
  return attributes != nullptr && attributes->name != nullptr;
}

template <typename Config, typename Table, typename Store>
bool StoreFromTable(const Table& table, std::string_view name, Config& config, Store store) {
  for (const auto& entry : table) {
    if (entry.name == name) {
      store(config.*(entry.member));
      return true;
    }
  }
  return false;
}

using TruckAttributes = Attributes<TruckConfig>;
constexpr TruckAttributes::TextMember kTruckTexts[] = {
    {"brand_id", &TruckConfig::brandId},
    {"brand", &TruckConfig::brand},
    {"name", &TruckConfig::name},
    {"license.plate", &TruckConfig::licensePlate},
    {"license.plate.country", &TruckConfig::licensePlateCountry},
};
constexpr TruckAttributes::FloatMember kTruckFloats[] = {
    {"fuel.capacity", &TruckConfig::fuelCapacity},
    {"fuel.warning.factor", &TruckConfig::fuelWarningFactor},
    {"adblue.capacity", &TruckConfig::adblueCapacity},
    {"brake.air.pressure.warning", &TruckConfig::airPressureWarning},
    {"brake.air.pressure.emergency", &TruckConfig::airPressureEmergency},
    {"oil.pressure.warning", &TruckConfig::oilPressureWarning},
    {"water.temperature.warning", &TruckConfig::waterTemperatureWarning},
    {"battery.voltage.warning", &TruckConfig::batteryVoltageWarning},
    {"rpm.limit", &TruckConfig::rpmLimit},
};
constexpr TruckAttributes::CountMember kTruckCounts[] = {
    {"gears.forward", &TruckConfig::forwardGears},
    {"gears.reverse", &TruckConfig::reverseGears},
    {"retarder.steps", &TruckConfig::retarderSteps},
    {"wheels.count", &TruckConfig::wheelCount},
};
constexpr TruckAttributes::VectorMember kTruckVectors[] = {
    {"cabin.position", &TruckConfig::cabinPosition},
    {"head.position", &TruckConfig::headPosition},
    {"hook.position", &TruckConfig::hookPosition},
};

using JobAttributes = Attributes<JobConfig>;
constexpr JobAttributes::TextMember kJobTexts[] = {
    {"cargo.id", &JobConfig::cargoId},
    {"cargo", &JobConfig::cargo},
    {"source.city", &JobConfig::sourceCity},
    {"source.company", &JobConfig::sourceCompany},
    {"destination.city", &JobConfig::destinationCity},
    {"destination.company", &JobConfig::destinationCompany},
    {"job.market", &JobConfig::jobMarket},
};
constexpr JobAttributes::CountMember kJobCounts[] = {
    {"delivery.time", &JobConfig::deliveryTimeMinutes},
    {"planned_distance.km", &JobConfig::plannedDistanceKm},
};

// Stores a value into a member of one of the four kinds, if the value has a fitting type.
struct MemberStore {
  const sdk::Value& value;
  void operator()(Text& text) const {
    if (const auto t = TextOf(value)) text.Assign(*t);
  }
  void operator()(float& number) const {
    if (const auto n = NumberOf(value)) number = static_cast<float>(*n);
  }
  void operator()(std::uint32_t& count) const { count = CountOf(value); }
  void operator()(sdk::FVector& vector) const {
    if (value.type == sdk::kFVector) vector = value.fvector;
    if (value.type == sdk::kDVector) {
      vector = {static_cast<float>(value.dvector.x), static_cast<float>(value.dvector.y),
                static_cast<float>(value.dvector.z)};
    }
  }
};

TruckConfig ReadTruck(const sdk::NamedValue* attributes) {
  TruckConfig truck;
  ForEachAttribute(attributes, [&](std::string_view name, const sdk::Value& value) {
    const MemberStore store{value};
    StoreFromTable(kTruckTexts, name, truck, store) ||
        StoreFromTable(kTruckFloats, name, truck, store) ||
        StoreFromTable(kTruckCounts, name, truck, store) ||
        StoreFromTable(kTruckVectors, name, truck, store);
  });
  return truck;
}

JobConfig ReadJob(const sdk::NamedValue* attributes) {
  JobConfig job;
  job.present = HasAttributes(attributes);
  ForEachAttribute(attributes, [&](std::string_view name, const sdk::Value& value) {
    const MemberStore store{value};
    if (StoreFromTable(kJobTexts, name, job, store) ||
        StoreFromTable(kJobCounts, name, job, store)) {
      return;
    }
    if (name == "cargo.mass") store(job.cargoMass);
    if (name == "income") job.income = IncomeOf(value);
    if (name == "is.special.job") job.specialJob = FlagOf(value);
  });
  return job;
}

TrailerConfig ReadTrailer(const sdk::NamedValue* attributes) {
  TrailerConfig trailer;
  ForEachAttribute(attributes, [&](std::string_view name, const sdk::Value& value) {
    if (name == "wheels.count") trailer.wheelCount = CountOf(value);
  });
  return trailer;
}

ControlsConfig ReadControls(const sdk::NamedValue* attributes) {
  ControlsConfig controls;
  ForEachAttribute(attributes, [&](std::string_view name, const sdk::Value& value) {
    if (name == "shifter.type") {
      if (const auto t = TextOf(value)) controls.shifterType.Assign(*t);
    }
  });
  return controls;
}

}  // namespace

void ApplyConfiguration(const sdk::Configuration& configuration, FrameValues& frame) noexcept {
  if (configuration.id == nullptr) return;
  const std::string_view id = configuration.id;
  const sdk::NamedValue* attributes = configuration.attributes;
  if (id == "truck") frame.truck = ReadTruck(attributes);
  if (id == "trailer" || id == "trailer.0") frame.trailerConfig = ReadTrailer(attributes);
  if (id == "job") frame.job = ReadJob(attributes);
  if (id == "controls") frame.controls = ReadControls(attributes);
}

void ApplyGameplayEvent(const sdk::GameplayEvent& event, FrameValues& frame) noexcept {
  if (event.id == nullptr) return;
  const std::string_view id = event.id;
  if (id == "job.delivered" || id == "job.cancelled") frame.job = JobConfig{};
}

}  // namespace dashwatch::plugin
