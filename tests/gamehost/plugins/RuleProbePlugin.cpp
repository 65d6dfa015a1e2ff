// Tries the game's registration rules and logs each answer as "probe CASE RESULT": in init,
// in an event callback, in a channel callback and in shutdown.
#include <string>

#include "TestPlugin.h"

using namespace test_plugin;

namespace {

void Probe(const char* name, sdk::Result result) {
  Log(std::string("probe ") + name + " " + ResultName(result));
}

sdk::Result Channel(const char* name, std::uint32_t type, sdk::ChannelCallback callback,
                    std::uint32_t index = sdk::kNotAnArray) {
  return game.registerForChannel(name, index, type, sdk::kChannelNone, callback, nullptr);
}

void Ignore(const char*, std::uint32_t, const sdk::Value*, void*) {}
void IgnoreEvent(std::uint32_t, const void*, void*) {}

bool channelProbed = false;
void OnSpeed(const char*, std::uint32_t, const sdk::Value*, void*) {
  if (channelProbed) {
    return;
  }
  channelProbed = true;
  Probe("register-in-channel-callback", Channel("truck.fuel.amount", sdk::kFloat, Ignore));
  Probe("unregister-in-channel-callback",
        game.unregisterFromChannel("truck.speed", sdk::kNotAnArray, sdk::kFloat));
  Probe("register-event-in-channel-callback",
        game.registerForEvent(sdk::kPaused, IgnoreEvent, nullptr));
}

bool frameProbed = false;
void OnFrameStart(std::uint32_t, const void*, void*) {
  if (frameProbed) {
    return;
  }
  frameProbed = true;
  Probe("register-channel-in-event", Channel("truck.odometer", sdk::kFloat, Ignore));
  Probe("register-own-event-in-its-callback",
        game.registerForEvent(sdk::kFrameStart, OnFrameStart, nullptr));
  Probe("register-other-event-in-event",
        game.registerForEvent(sdk::kStarted, IgnoreEvent, nullptr));
  Probe("unregister-event-in-event", game.unregisterFromEvent(sdk::kStarted));
}

void ProbeEvents(std::uint32_t version) {
  Probe("event-first", game.registerForEvent(sdk::kFrameStart, OnFrameStart, nullptr));
  Probe("event-twice", game.registerForEvent(sdk::kFrameStart, OnFrameStart, nullptr));
  Probe("event-unknown", game.registerForEvent(99, IgnoreEvent, nullptr));
  Probe("event-null-callback", game.registerForEvent(sdk::kFrameEnd, nullptr, nullptr));
  Probe("event-gameplay", game.registerForEvent(sdk::kGameplay, IgnoreEvent, nullptr));
  Probe("unregister-event-not-registered", game.unregisterFromEvent(sdk::kPaused));
  (void)version;
}

void ProbeChannels() {
  Probe("channel-first", Channel("truck.speed", sdk::kFloat, OnSpeed));
  Probe("channel-twice", Channel("truck.speed", sdk::kFloat, OnSpeed));
  Probe("channel-other-type", Channel("truck.speed", sdk::kDouble, Ignore));
  Probe("channel-unknown", Channel("truck.warp.drive", sdk::kFloat, Ignore));
  Probe("channel-float-as-bool", Channel("truck.engine.rpm", sdk::kBool, Ignore));
  Probe("channel-float-as-fvector", Channel("truck.engine.rpm", sdk::kFVector, Ignore));
  Probe("channel-s32-as-u64", Channel("truck.engine.gear", sdk::kU64, Ignore));
  Probe("channel-s32-as-s64", Channel("rest.stop", sdk::kS64, Ignore));
  Probe("channel-u32-as-u64", Channel("game.time", sdk::kU64, Ignore));
  Probe("channel-u32-as-s32", Channel("game.time", sdk::kS32, Ignore));
  Probe("channel-placement-as-euler", Channel("truck.world.placement", sdk::kEuler, Ignore));
  Probe("channel-placement-as-dvector", Channel("truck.world.placement", sdk::kDVector, Ignore));
  Probe("channel-placement-as-fplacement",
        Channel("truck.world.placement", sdk::kFPlacement, Ignore));
  Probe("channel-placement-as-string", Channel("truck.world.placement", sdk::kString, Ignore));
  Probe("channel-index-on-plain", Channel("truck.engine.rpm", sdk::kFloat, Ignore, 0));
  Probe("channel-trailer-0", Channel("trailer.0.connected", sdk::kBool, Ignore));
  Probe("channel-trailer-9", Channel("trailer.9.wear.body", sdk::kFloat, Ignore));
  Probe("channel-trailer-10", Channel("trailer.10.connected", sdk::kBool, Ignore));
  Probe("channel-null-name", Channel(nullptr, sdk::kFloat, Ignore));
  Probe("channel-null-callback", Channel("truck.fuel.amount", sdk::kFloat, nullptr));
  Probe("unregister-channel-not-registered",
        game.unregisterFromChannel("truck.fuel.amount", sdk::kNotAnArray, sdk::kFloat));
  Probe("unregister-channel",
        game.unregisterFromChannel("truck.speed", sdk::kNotAnArray, sdk::kDouble));
  Probe("unregister-channel-again",
        game.unregisterFromChannel("truck.speed", sdk::kNotAnArray, sdk::kDouble));
}

}  // namespace

sdk::Result scs_telemetry_init(std::uint32_t version, const sdk::InitParams* params) {
  game = *params;
  ProbeEvents(version);
  ProbeChannels();
  return sdk::kOk;
}

void scs_telemetry_shutdown() {
  Probe("register-in-shutdown", game.registerForEvent(sdk::kPaused, IgnoreEvent, nullptr));
  Probe("unregister-in-shutdown", game.unregisterFromEvent(sdk::kFrameStart));
}
