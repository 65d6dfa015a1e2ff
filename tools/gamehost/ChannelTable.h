#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "document/TelemetryValues.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::gamehost {

// One channel the host offers: its name, its native type, and its value at a frame, made
// from the drive's document values in the SDK's units (m/s, litres, game minutes, ...).
struct ChannelSpec {
  std::string_view name;
  sdk::ValueType type;
  sdk::Value (*read)(const document::TelemetryValues& values);
};

// A channel as a plugin names it. Trailer channels come as "trailer.NAME" (the first
// trailer) and "trailer.N.NAME" for the trailers 0 to 9; the drive has one trailer.
struct ChannelRef {
  const ChannelSpec* spec = nullptr;
  int trailer = -1;  // -1: not a trailer channel
};

inline constexpr int kTrailerSlots = 10;

std::span<const ChannelSpec> GameAndTruckChannels();
std::span<const ChannelSpec> TrailerChannels();  // named "trailer.NAME"

// The channel of that name, or nothing for a name the game does not know.
std::optional<ChannelRef> FindChannel(std::string_view name);

// The channel's native value at a frame; nothing while it is unavailable (the trailers the
// drive does not have).
std::optional<sdk::Value> ReadChannel(const ChannelRef& channel,
                                      const document::TelemetryValues& values);

}  // namespace dashwatch::gamehost
