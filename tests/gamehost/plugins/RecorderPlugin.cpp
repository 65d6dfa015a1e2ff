// Logs through the game's log everything the game sends it: events in order, attributes
// and a few channels, so a test reads the game's side of the conversation on the host's
// standard output.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "TestPlugin.h"

using namespace test_plugin;

namespace {

// Counts inits since the library was loaded: a reload starts again at 1.
int inits = 0;

std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string ValueText(const sdk::Value& v) {
  switch (v.type) {
    case sdk::kBool:
      return v.boolValue != 0 ? "true" : "false";
    case sdk::kS32:
      return std::to_string(v.s32);
    case sdk::kU32:
      return std::to_string(v.u32);
    case sdk::kU64:
      return std::to_string(v.u64);
    case sdk::kS64:
      return std::to_string(v.s64);
    case sdk::kFloat:
      return Number(v.floatValue);
    case sdk::kDouble:
      return Number(v.doubleValue);
    case sdk::kFVector:
      return Number(v.fvector.x) + "," + Number(v.fvector.y) + "," + Number(v.fvector.z);
    case sdk::kEuler:
      return Number(v.euler.heading) + "," + Number(v.euler.pitch) + "," + Number(v.euler.roll);
    case sdk::kDPlacement: {
      const auto& p = v.dplacement;
      return Number(p.position.x) + "," + Number(p.position.y) + "," + Number(p.position.z) + "," +
             Number(p.orientation.heading) + "," + Number(p.orientation.pitch) + "," +
             Number(p.orientation.roll);
    }
    case sdk::kString:
      return v.string;
    default:
      return "type" + std::to_string(v.type);
  }
}

void LogAttributes(const char* kind, const sdk::Configuration& info) {
  std::string line = std::string(kind) + " " + info.id;
  int count = 0;
  std::string attributes;
  for (const sdk::NamedValue* a = info.attributes; a->name != nullptr; ++a) {
    attributes += std::string(" ") + a->name + "=" + ValueText(a->value);
    ++count;
  }
  Log(line + " n=" + std::to_string(count) + attributes);
}

void OnEvent(std::uint32_t event, const void* info, void*) {
  switch (event) {
    case sdk::kFrameStart: {
      const auto& start = *static_cast<const sdk::FrameStart*>(info);
      Log("frame_start flags=" + std::to_string(start.flags) + " render=" +
          std::to_string(start.renderTime) + " simulation=" + std::to_string(start.simulationTime) +
          " paused_simulation=" + std::to_string(start.pausedSimulationTime));
      break;
    }
    case sdk::kFrameEnd:
      Log("frame_end");
      break;
    case sdk::kPaused:
      Log("paused");
      break;
    case sdk::kStarted:
      Log("started");
      break;
    case sdk::kConfiguration:
      LogAttributes("configuration", *static_cast<const sdk::Configuration*>(info));
      break;
    case sdk::kGameplay:
      LogAttributes("gameplay", *static_cast<const sdk::GameplayEvent*>(info));
      break;
    default:
      break;
  }
}

void OnChannel(const char* name, std::uint32_t, const sdk::Value* value, void*) {
  Log(std::string("channel ") + name + " " + (value != nullptr ? ValueText(*value) : "null"));
}

struct Channel {
  const char* name;
  std::uint32_t type;
  std::uint32_t flags;
};

constexpr Channel kChannels[] = {
    {"truck.speed", sdk::kFloat, sdk::kChannelNone},
    {"truck.engine.rpm", sdk::kFloat, sdk::kChannelEachFrame},
    {"game.time", sdk::kU32, sdk::kChannelNone},
    {"trailer.1.connected", sdk::kBool, sdk::kChannelNoValue},
    {"truck.world.placement", sdk::kDPlacement, sdk::kChannelNone},
};

}  // namespace

sdk::Result scs_telemetry_init(std::uint32_t version, const sdk::InitParams* params) {
  game = *params;
  ++inits;
  Log("init version=" + VersionText(version) + " game=" + params->common.gameId +
      " name=" + params->common.gameName + " telemetry=" + VersionText(params->common.gameVersion) +
      " count=" + std::to_string(inits));
  for (std::uint32_t event = sdk::kFrameStart; event <= sdk::kConfiguration; ++event) {
    game.registerForEvent(event, OnEvent, nullptr);
  }
  if (version >= sdk::kApi101) {
    game.registerForEvent(sdk::kGameplay, OnEvent, nullptr);
  }
  for (const Channel& channel : kChannels) {
    game.registerForChannel(channel.name, sdk::kNotAnArray, channel.type, channel.flags, OnChannel,
                            nullptr);
  }
  return sdk::kOk;
}

void scs_telemetry_shutdown() {
  Log("shutdown");
}
