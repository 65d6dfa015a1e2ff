#include "ValueConversion.h"

#include <cstring>

namespace dashwatch::gamehost {
namespace {

sdk::Value Blank(sdk::ValueType type) {
  sdk::Value value;
  std::memset(&value, 0, sizeof value);
  value.type = type;
  return value;
}

bool IsVector(std::uint32_t type) {
  return type == sdk::kFVector || type == sdk::kDVector;
}
bool IsPlacement(std::uint32_t type) {
  return type == sdk::kFPlacement || type == sdk::kDPlacement;
}
bool IsReal(std::uint32_t type) {
  return type == sdk::kFloat || type == sdk::kDouble;
}

sdk::DVector PositionOf(const sdk::Value& v) {
  if (v.type == sdk::kDPlacement) {
    return v.dplacement.position;
  }
  if (v.type == sdk::kFPlacement) {
    const sdk::FVector& p = v.fplacement.position;
    return {p.x, p.y, p.z};
  }
  if (v.type == sdk::kDVector) {
    return v.dvector;
  }
  return {v.fvector.x, v.fvector.y, v.fvector.z};
}

sdk::Euler OrientationOf(const sdk::Value& v) {
  return v.type == sdk::kDPlacement ? v.dplacement.orientation : v.fplacement.orientation;
}

sdk::FVector ToFloat(const sdk::DVector& d) {
  return {static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.z)};
}

}  // namespace

sdk::Value MakeBool(bool value) {
  sdk::Value v = Blank(sdk::kBool);
  v.boolValue = value ? 1 : 0;
  return v;
}

sdk::Value MakeS32(std::int32_t value) {
  sdk::Value v = Blank(sdk::kS32);
  v.s32 = value;
  return v;
}

sdk::Value MakeU32(std::uint32_t value) {
  sdk::Value v = Blank(sdk::kU32);
  v.u32 = value;
  return v;
}

sdk::Value MakeU64(std::uint64_t value) {
  sdk::Value v = Blank(sdk::kU64);
  v.u64 = value;
  return v;
}

sdk::Value MakeS64(std::int64_t value) {
  sdk::Value v = Blank(sdk::kS64);
  v.s64 = value;
  return v;
}

sdk::Value MakeFloat(double value) {
  sdk::Value v = Blank(sdk::kFloat);
  v.floatValue = static_cast<float>(value);
  return v;
}

sdk::Value MakeFVector(double x, double y, double z) {
  sdk::Value v = Blank(sdk::kFVector);
  v.fvector = ToFloat({x, y, z});
  return v;
}

sdk::Value MakeDPlacement(double x, double y, double z, double heading, double pitch, double roll) {
  sdk::Value v = Blank(sdk::kDPlacement);
  v.dplacement.position = {x, y, z};
  v.dplacement.orientation = {static_cast<float>(heading), static_cast<float>(pitch),
                              static_cast<float>(roll)};
  return v;
}

sdk::Value MakeString(const char* text) {
  sdk::Value v = Blank(sdk::kString);
  v.string = text;
  return v;
}

bool SameValue(const sdk::Value& a, const sdk::Value& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool CanConvert(std::uint32_t nativeType, std::uint32_t requestedType) {
  if (nativeType == requestedType) {
    return true;
  }
  if (IsReal(nativeType)) {
    return IsReal(requestedType);
  }
  if (nativeType == sdk::kU32) {
    return requestedType == sdk::kU64;
  }
  if (IsVector(nativeType)) {
    return IsVector(requestedType);
  }
  if (IsPlacement(nativeType)) {
    return IsPlacement(requestedType) || IsVector(requestedType) || requestedType == sdk::kEuler;
  }
  return false;
}

sdk::Value Convert(const sdk::Value& native, std::uint32_t requestedType) {
  if (native.type == requestedType) {
    return native;
  }
  sdk::Value v = Blank(static_cast<sdk::ValueType>(requestedType));
  switch (requestedType) {
    case sdk::kDouble:
      v.doubleValue = native.floatValue;
      break;
    case sdk::kFloat:
      v.floatValue = static_cast<float>(native.doubleValue);
      break;
    case sdk::kU64:
      v.u64 = native.u32;
      break;
    case sdk::kDVector:
      v.dvector = PositionOf(native);
      break;
    case sdk::kFVector:
      v.fvector = ToFloat(PositionOf(native));
      break;
    case sdk::kEuler:
      v.euler = OrientationOf(native);
      break;
    case sdk::kDPlacement:
      v.dplacement.position = PositionOf(native);
      v.dplacement.orientation = OrientationOf(native);
      break;
    case sdk::kFPlacement:
      v.fplacement.position = ToFloat(PositionOf(native));
      v.fplacement.orientation = OrientationOf(native);
      break;
    default:
      break;
  }
  return v;
}

std::string_view TypeName(std::uint32_t type) {
  static constexpr std::string_view kNames[] = {
      "invalid", "bool",    "s32",   "u32",        "u64",        "float",  "double",
      "fvector", "dvector", "euler", "fplacement", "dplacement", "string", "s64"};
  return type < std::size(kNames) ? kNames[type] : "unknown type";
}

}  // namespace dashwatch::gamehost
