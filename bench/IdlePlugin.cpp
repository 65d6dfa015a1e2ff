// A telemetry plugin that accepts the game and does nothing: the baseline for the real
// plugin's resident memory in the stand-in for the game.
#include "sdk/TelemetrySdk.h"

extern "C" __attribute__((visibility("default"))) dashwatch::sdk::Result scs_telemetry_init(
    std::uint32_t, const dashwatch::sdk::InitParams*) {
  return dashwatch::sdk::kOk;
}

extern "C" __attribute__((visibility("default"))) void scs_telemetry_shutdown() {}
