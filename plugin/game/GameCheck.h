#pragma once

#include <cstdint>
#include <string>

#include "game/FrameValues.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::plugin {

// Whether the plugin serves the game that calls init: telemetry API 1.00 or 1.01 (the game
// offers older versions when told a newer one is unsupported), and ETS2 ("eut2") or ATS
// ("ats") at any telemetry version of major 1.
struct GameCheck {
  bool supported = false;
  GameKind game = GameKind::Ets2;
  std::string problem;  // why not, one line for the game's log
};

GameCheck CheckGame(std::uint32_t apiVersion, const sdk::InitParams& params);

}  // namespace dashwatch::plugin
