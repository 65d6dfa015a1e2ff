#include "game/GameTelemetry.h"

#include <utility>

#include "game/ChannelBindings.h"
#include "game/ConfigurationEvents.h"

namespace dashwatch::plugin {

GameTelemetry::GameTelemetry(GameKind game, std::uint32_t telemetryVersion,
                             FramePublisher& publisher, std::function<void()> afterFrameEnd)
    : publisher_(publisher), afterFrameEnd_(std::move(afterFrameEnd)) {
  working_.session.game = game;
  working_.session.telemetryVersion = telemetryVersion;
}

RegistrationReport GameTelemetry::Register(const sdk::InitParams& params, bool gameplayEvents) {
  RegistrationReport report;
  std::vector<std::uint32_t> wanted = {sdk::kFrameStart, sdk::kFrameEnd, sdk::kPaused,
                                       sdk::kStarted, sdk::kConfiguration};
  if (gameplayEvents) wanted.push_back(sdk::kGameplay);
  for (const std::uint32_t event : wanted) {
    if (params.registerForEvent(event, &GameTelemetry::OnEvent, this) == sdk::kOk) {
      events_.push_back(event);
      if (event == sdk::kFrameEnd) report.frameEndRegistered = true;
    } else {
      ++report.eventsRefused;
    }
  }
  for (const ChannelBinding& channel : ChannelBindings(working_)) {
    const char* name = channel.name;
    auto result = params.registerForChannel(name, sdk::kNotAnArray, channel.type,
                                            sdk::kChannelNoValue, channel.store, channel.target);
    if (result != sdk::kOk && channel.fallbackName != nullptr) {
      name = channel.fallbackName;
      result = params.registerForChannel(name, sdk::kNotAnArray, channel.type, sdk::kChannelNoValue,
                                         channel.store, channel.target);
    }
    if (result == sdk::kOk) {
      channels_.push_back({name, channel.type});
      ++report.channelsRegistered;
    } else {
      ++report.channelsRefused;
    }
  }
  publisher_.Publish(working_);
  return report;
}

void GameTelemetry::Unregister(const sdk::InitParams& params) {
  for (const std::uint32_t event : events_) params.unregisterFromEvent(event);
  for (const Registered& channel : channels_) {
    params.unregisterFromChannel(channel.name, sdk::kNotAnArray, channel.type);
  }
  events_.clear();
  channels_.clear();
}

void GameTelemetry::OnEvent(std::uint32_t event, const void* eventInfo, void* context) {
  try {
    static_cast<GameTelemetry*>(context)->HandleEvent(event, eventInfo);
  } catch (...) {
    // No exception may reach the game; the frame keeps what it had.
  }
}

void GameTelemetry::HandleEvent(std::uint32_t event, const void* eventInfo) {
  switch (event) {
    case sdk::kFrameEnd:
      publisher_.Publish(working_);
      if (afterFrameEnd_) afterFrameEnd_();
      break;
    case sdk::kPaused:
      working_.session.paused = true;
      break;
    case sdk::kStarted:
      working_.session.paused = false;
      break;
    case sdk::kConfiguration:
      if (eventInfo != nullptr) {
        ApplyConfiguration(*static_cast<const sdk::Configuration*>(eventInfo), working_);
      }
      break;
    case sdk::kGameplay:
      if (eventInfo != nullptr) {
        ApplyGameplayEvent(*static_cast<const sdk::GameplayEvent*>(eventInfo), working_);
      }
      break;
    default:
      break;  // frame_start carries only timers, which the document does not show
  }
}

}  // namespace dashwatch::plugin
