#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/TelemetrySdk.h"

namespace dashwatch::gamehost {

// SDK values of one type, zero everywhere else (padding too), so that two values compare
// equal byte for byte exactly when they are the same.
sdk::Value MakeBool(bool value);
sdk::Value MakeS32(std::int32_t value);
sdk::Value MakeU32(std::uint32_t value);
sdk::Value MakeU64(std::uint64_t value);
sdk::Value MakeS64(std::int64_t value);
sdk::Value MakeFloat(double value);
sdk::Value MakeFVector(double x, double y, double z);
sdk::Value MakeDPlacement(double x, double y, double z, double heading, double pitch, double roll);
sdk::Value MakeString(const char* text);

bool SameValue(const sdk::Value& a, const sdk::Value& b);

// The conversions the game does on request, as the SDK documents them: a float-based type
// (float, fvector, fplacement) as its double-based twin and back; u32 as u64; a placement as
// its position (fvector or dvector) or its orientation (euler). Anything else is
// unsupported_type.
bool CanConvert(std::uint32_t nativeType, std::uint32_t requestedType);
// `native` as the requested type; only for a pair that CanConvert accepts.
sdk::Value Convert(const sdk::Value& native, std::uint32_t requestedType);

// "float", "dplacement", ... ("type 99" for an unknown type).
std::string_view TypeName(std::uint32_t type);

}  // namespace dashwatch::gamehost
