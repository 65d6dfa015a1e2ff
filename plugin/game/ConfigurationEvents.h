#pragma once

#include "game/FrameValues.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::plugin {

// Takes a configuration event into the frame: "truck", "trailer" (or "trailer.0", the first
// trailer), "job" and "controls" replace what the frame held of them, so an attribute the
// game leaves out reads as its default and an empty attribute set means no truck or no job.
// Every text is copied during the call, as the game's strings die after it. Others are left.
void ApplyConfiguration(const sdk::Configuration& configuration, FrameValues& frame) noexcept;

// Takes a gameplay event into the frame: a delivered or cancelled job leaves no job.
void ApplyGameplayEvent(const sdk::GameplayEvent& event, FrameValues& frame) noexcept;

}  // namespace dashwatch::plugin
