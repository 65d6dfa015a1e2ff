#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ChannelTable.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::gamehost {

// What the game is calling the plugin for at the moment.
enum class CallPhase { kNone, kInit, kShutdown, kEvent, kChannel };

struct CallState {
  CallPhase phase = CallPhase::kNone;
  std::uint32_t event = 0;  // during kEvent
};

struct EventRegistration {
  sdk::EventCallback callback = nullptr;
  void* context = nullptr;
};

// What a channel callback got last: value-changed channels are called again only when that
// changes.
enum class Delivery { kNothing, kNull, kValue };

struct ChannelRegistration {
  std::string name;
  std::uint32_t index = sdk::kNotAnArray;
  std::uint32_t type = 0;
  std::uint32_t flags = 0;
  sdk::ChannelCallback callback = nullptr;
  void* context = nullptr;
  ChannelRef channel;
  Delivery last = Delivery::kNothing;
  sdk::Value lastValue{};
};

// The plugin's registrations, kept by the game's rules (scssdk_telemetry_event.h and
// scssdk_telemetry_channel.h):
// - registering is allowed in init and in event callbacks, never in a channel callback,
//   and an event's callback may not register that same event; unregistering is allowed in
//   init, shutdown and event callbacks; anything else is not_now;
// - one callback per event and one per (channel name, index, type): already_registered;
// - a channel the game does not know, or an index on a channel that is no array: not_found;
// - a type the channel cannot give: unsupported_type; an event the API version lacks
//   (gameplay before 1.01): unsupported;
// - unregistering what is not registered: not_found; a null name or callback:
//   invalid_parameter.
class Registrations {
 public:
  // Forgets everything: after shutdown, the game removes what is left.
  void Reset(std::uint32_t apiVersion);

  sdk::Result RegisterEvent(const CallState& call, std::uint32_t event, sdk::EventCallback callback,
                            void* context);
  sdk::Result UnregisterEvent(const CallState& call, std::uint32_t event);
  sdk::Result RegisterChannel(const CallState& call, const char* name, std::uint32_t index,
                              std::uint32_t type, std::uint32_t flags,
                              sdk::ChannelCallback callback, void* context);
  sdk::Result UnregisterChannel(const CallState& call, const char* name, std::uint32_t index,
                                std::uint32_t type);

  // The callback registered for the event, or null.
  const EventRegistration* Event(std::uint32_t event) const;
  std::vector<ChannelRegistration>& Channels() { return channels_; }
  // True once after each successful registration for the configuration event: the game
  // then sends every configuration again.
  bool TakeConfigurationRegistered();

 private:
  bool KnownEvent(std::uint32_t event) const;
  std::vector<ChannelRegistration>::iterator FindChannel(const char* name, std::uint32_t index,
                                                         std::uint32_t type);

  std::uint32_t apiVersion_ = sdk::kApi101;
  std::array<EventRegistration, sdk::kGameplay + 1> events_{};
  std::vector<ChannelRegistration> channels_;
  bool configurationRegistered_ = false;
};

using sdk::ResultName;

}  // namespace dashwatch::gamehost
