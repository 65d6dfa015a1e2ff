#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/FrameValues.h"
#include "game/TripleBuffer.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::plugin {

using FramePublisher = TripleBuffer<FrameValues>;

// What registering found: channels the game refused (not found, another type) stay at their
// defaults; without frame_end nothing would ever be published.
struct RegistrationReport {
  bool frameEndRegistered = false;
  int eventsRefused = 0;
  int channelsRegistered = 0;
  int channelsRefused = 0;
};

// The game's side of the plugin, on the game's thread only: registers for the events and
// channels, stores what the game sends into its working frame, and publishes a copy of the
// frame at each frame end (and once at registration, so that a document exists before the
// first frame). It must outlive its registrations: the game calls back into it.
class GameTelemetry {
 public:
  // afterFrameEnd runs on the game's thread after each publication (e.g. to drain log lines).
  GameTelemetry(GameKind game, std::uint32_t telemetryVersion, FramePublisher& publisher,
                std::function<void()> afterFrameEnd = {});
  GameTelemetry(const GameTelemetry&) = delete;
  GameTelemetry& operator=(const GameTelemetry&) = delete;

  // During init: gameplay events exist from API 1.01 on.
  RegistrationReport Register(const sdk::InitParams& params, bool gameplayEvents);
  // Removes what Register registered (for an init that fails after registering).
  void Unregister(const sdk::InitParams& params);

  const FrameValues& Working() const { return working_; }

 private:
  static void OnEvent(std::uint32_t event, const void* eventInfo, void* context);
  void HandleEvent(std::uint32_t event, const void* eventInfo);

  struct Registered {
    const char* name;
    std::uint32_t type;
  };

  FrameValues working_{};
  FramePublisher& publisher_;
  std::function<void()> afterFrameEnd_;
  std::vector<std::uint32_t> events_;
  std::vector<Registered> channels_;
};

}  // namespace dashwatch::plugin
