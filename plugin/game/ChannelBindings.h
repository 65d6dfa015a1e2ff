#pragma once

#include <vector>

#include "game/FrameValues.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::plugin {

// One channel the plugin asks the game for: its name and type, and the callback that stores
// its value into a member of the frame (target). A value of another type, or none (the
// no_value flag), stores the member's default.
struct ChannelBinding {
  const char* name;
  const char* fallbackName;  // the name before the game numbered its trailers, or null
  sdk::ValueType type;
  sdk::ChannelCallback store;
  void* target;
};

// Every channel the document needs, bound to the members of frame.
std::vector<ChannelBinding> ChannelBindings(FrameValues& frame);

}  // namespace dashwatch::plugin
