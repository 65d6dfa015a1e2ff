#pragma once

// The game's telemetry interface (API 1.00 and 1.01) as the game passes it to a plugin:
// plain C layouts, identical on x86-64 Linux and Windows x64, checked below member by member
// so that a wrong declaration fails the build instead of the game. Both the plugin and the
// stand-in for the game (tools/gamehost) use these declarations.

#include <cstddef>
#include <cstdint>

namespace dashwatch::sdk {

using Result = std::int32_t;
inline constexpr Result kOk = 0;
inline constexpr Result kUnsupported = -1;
inline constexpr Result kInvalidParameter = -2;
inline constexpr Result kAlreadyRegistered = -3;
inline constexpr Result kNotFound = -4;
inline constexpr Result kUnsupportedType = -5;
inline constexpr Result kNotNow = -6;
inline constexpr Result kGenericError = -7;

// The result's name as the SDK spells it, for logs and messages.
constexpr const char* ResultName(Result result) {
  switch (result) {
    case kOk:
      return "ok";
    case kUnsupported:
      return "unsupported";
    case kInvalidParameter:
      return "invalid_parameter";
    case kAlreadyRegistered:
      return "already_registered";
    case kNotFound:
      return "not_found";
    case kUnsupportedType:
      return "unsupported_type";
    case kNotNow:
      return "not_now";
    case kGenericError:
      return "generic_error";
    default:
      return "unknown result";
  }
}

// Versions are (major << 16) | minor.
constexpr std::uint32_t MakeVersion(std::uint32_t major, std::uint32_t minor) {
  return (major << 16) | minor;
}
constexpr std::uint32_t MajorOf(std::uint32_t version) {
  return version >> 16;
}
constexpr std::uint32_t MinorOf(std::uint32_t version) {
  return version & 0xFFFF;
}
inline constexpr std::uint32_t kApi100 = MakeVersion(1, 0);
inline constexpr std::uint32_t kApi101 = MakeVersion(1, 1);  // adds s64 and gameplay events

enum class LogType : std::int32_t { Message = 0, Warning = 1, Error = 2 };

enum ValueType : std::uint32_t {
  kBool = 1,
  kS32 = 2,
  kU32 = 3,
  kU64 = 4,
  kFloat = 5,
  kDouble = 6,
  kFVector = 7,
  kDVector = 8,
  kEuler = 9,
  kFPlacement = 10,
  kDPlacement = 11,
  kString = 12,
  kS64 = 13,
};

// Channel registration flags.
inline constexpr std::uint32_t kChannelNone = 0;       // called when the value changed
inline constexpr std::uint32_t kChannelEachFrame = 1;  // called every frame
inline constexpr std::uint32_t kChannelNoValue = 2;    // called with null when unavailable
inline constexpr std::uint32_t kNotAnArray = 0xFFFFFFFF;

enum Event : std::uint32_t {
  kFrameStart = 1,
  kFrameEnd = 2,
  kPaused = 3,
  kStarted = 4,
  kConfiguration = 5,
  kGameplay = 6,  // API 1.01
};

struct FVector {
  float x, y, z;
};
struct DVector {
  double x, y, z;
};
// Angles as fractions of a full turn.
struct Euler {
  float heading, pitch, roll;
};
struct FPlacement {
  FVector position;
  Euler orientation;
};
struct DPlacement {
  DVector position;
  Euler orientation;
  std::uint32_t padding;
};

struct Value {
  std::uint32_t type;  // a ValueType
  std::uint32_t padding;
  union {
    std::uint8_t boolValue;
    std::int32_t s32;
    std::uint32_t u32;
    std::uint64_t u64;
    std::int64_t s64;
    float floatValue;
    double doubleValue;
    FVector fvector;
    DVector dvector;
    Euler euler;
    FPlacement fplacement;
    DPlacement dplacement;
    const char* string;  // UTF-8, never null; lives only during the call
  };
};

struct NamedValue {
  const char* name;  // null ends an attribute array
  std::uint32_t index;
  std::uint32_t padding;
  Value value;
};

// The payload of configuration and gameplay events.
struct Configuration {
  const char* id;
  const NamedValue* attributes;
};
using GameplayEvent = Configuration;

struct FrameStart {
  std::uint32_t flags;  // kTimerRestart
  std::uint32_t padding;
  std::uint64_t renderTime;  // microseconds
  std::uint64_t simulationTime;
  std::uint64_t pausedSimulationTime;
};
inline constexpr std::uint32_t kTimerRestart = 1;

using LogFunction = void (*)(std::int32_t type, const char* message);
using EventCallback = void (*)(std::uint32_t event, const void* eventInfo, void* context);
using ChannelCallback = void (*)(const char* name, std::uint32_t index, const Value* value,
                                 void* context);
using RegisterForEvent = Result (*)(std::uint32_t event, EventCallback callback, void* context);
using UnregisterFromEvent = Result (*)(std::uint32_t event);
using RegisterForChannel = Result (*)(const char* name, std::uint32_t index, std::uint32_t type,
                                      std::uint32_t flags, ChannelCallback callback, void* context);
using UnregisterFromChannel = Result (*)(const char* name, std::uint32_t index, std::uint32_t type);

struct InitParamsCommon {
  const char* gameName;       // for display only
  const char* gameId;         // "eut2" or "ats"
  std::uint32_t gameVersion;  // the game's telemetry version, not its patch number
  std::uint32_t padding;
  LogFunction log;
};

// API 1.00; 1.01 passes the same structure.
struct InitParams {
  InitParamsCommon common;
  RegisterForEvent registerForEvent;
  UnregisterFromEvent unregisterFromEvent;
  RegisterForChannel registerForChannel;
  UnregisterFromChannel unregisterFromChannel;
};

// The two exports, with C linkage (x64 has one calling convention per platform).
using InitFunction = Result (*)(std::uint32_t version, const InitParams* params);
using ShutdownFunction = void (*)();
inline constexpr const char* kInitName = "scs_telemetry_init";
inline constexpr const char* kShutdownName = "scs_telemetry_shutdown";

static_assert(sizeof(FVector) == 12 && sizeof(DVector) == 24 && sizeof(Euler) == 12);
static_assert(sizeof(FPlacement) == 24 && offsetof(FPlacement, orientation) == 12);
static_assert(sizeof(DPlacement) == 40 && offsetof(DPlacement, orientation) == 24 &&
              offsetof(DPlacement, padding) == 36);
static_assert(sizeof(Value) == 48 && offsetof(Value, type) == 0 && offsetof(Value, u64) == 8 &&
              offsetof(Value, string) == 8 && offsetof(Value, dplacement) == 8);
static_assert(sizeof(NamedValue) == 64 && offsetof(NamedValue, name) == 0 &&
              offsetof(NamedValue, index) == 8 && offsetof(NamedValue, value) == 16);
static_assert(sizeof(Configuration) == 16 && offsetof(Configuration, id) == 0 &&
              offsetof(Configuration, attributes) == 8);
static_assert(sizeof(FrameStart) == 32 && offsetof(FrameStart, flags) == 0 &&
              offsetof(FrameStart, renderTime) == 8 && offsetof(FrameStart, simulationTime) == 16 &&
              offsetof(FrameStart, pausedSimulationTime) == 24);
static_assert(sizeof(InitParamsCommon) == 32 && offsetof(InitParamsCommon, gameName) == 0 &&
              offsetof(InitParamsCommon, gameId) == 8 &&
              offsetof(InitParamsCommon, gameVersion) == 16 &&
              offsetof(InitParamsCommon, log) == 24);
static_assert(sizeof(InitParams) == 64 && offsetof(InitParams, registerForEvent) == 32 &&
              offsetof(InitParams, unregisterFromEvent) == 40 &&
              offsetof(InitParams, registerForChannel) == 48 &&
              offsetof(InitParams, unregisterFromChannel) == 56);

}  // namespace dashwatch::sdk
