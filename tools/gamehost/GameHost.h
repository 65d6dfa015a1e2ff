#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CommandQueue.h"
#include "Configurations.h"
#include "FrameTiming.h"
#include "GameCalls.h"
#include "HostCommand.h"
#include "HostOptions.h"
#include "PluginLibrary.h"
#include "document/TelemetryValues.h"

namespace dashwatch::gamehost {

inline constexpr int kExitClean = 0;
inline constexpr int kExitPluginFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitRulesBroken = 3;

// Makes SIGINT and SIGTERM end the host cleanly: the frame loop stops, the plugin is shut
// down and unloaded.
void InstallStopSignals();

// The stand-in for the game: loads the plugin, initialises it as the game does (the newest
// API first, the next older one when the plugin answers unsupported), and runs frames at
// the options' rate, each in the game's order:
//   configuration events (at the first frame and when something changed),
//   paused or started (when that changed), frame_start, gameplay events,
//   channel callbacks (none while paused), frame_end.
// The values are the scripted drive's at the drive time, in the SDK's units. Commands from
// standard input apply at the next frame; each gets one line of answer.
class GameHost {
 public:
  explicit GameHost(const HostOptions& options);
  // Runs to the end; the exit status.
  int Run();

 private:
  enum class PendingEvent { kDelivered, kCancelled };
  struct DueAnswer {
    std::uint64_t frame;  // printed once this frame has ended
    std::string text;
  };

  bool Load();
  bool Initialize();
  void ShutDown();
  bool Restart(bool reload);

  void RunFrame();
  // Applies the commands that came in; false when the host must end.
  bool ApplyCommands();
  bool Apply(const HostCommand& command);
  void Answer(std::string text, std::uint64_t afterFrames = 0);
  void PrintDueAnswers();

  document::TelemetryValues FrameValues() const;
  void SendConfigurations(const document::TelemetryValues& values);
  void SendConfiguration(const AttributeSet& set, std::uint32_t event);
  void SendPauseChange();
  void SendFrameStart();
  void SendGameplayEvents(const document::TelemetryValues& values);
  void SendChannels(const document::TelemetryValues& values);
  void AdvanceClocks();

  const HostOptions options_;
  GameCalls game_;
  PluginLibrary library_;
  sdk::InitFunction init_ = nullptr;
  sdk::ShutdownFunction shutdown_ = nullptr;
  bool initialized_ = false;
  CommandQueue commands_;
  FrameTiming timing_;

  // The drive and the game's state.
  double driveSeconds_;
  bool paused_;
  bool pluginPaused_ = true;  // what the plugin was told: paused while init runs
  bool jobPresent_;
  std::string sourceCity_;  // empty: the drive's own
  std::string destinationCity_;
  std::vector<PendingEvent> pendingEvents_;
  bool clearJobAfterFrame_ = false;

  // Frames.
  std::uint64_t frame_ = 0;              // frames run
  std::uint64_t holdCommandsUntil_ = 0;  // commands wait for this frame
  std::uint64_t timeMicroseconds_ = 0;   // render and simulation time since init
  std::uint64_t pausedSimulationMicroseconds_ = 0;
  bool timerRestarted_ = true;
  bool endRequested_ = false;
  bool failed_ = false;
  std::vector<std::optional<AttributeSet>> sentConfigurations_;
  std::vector<sdk::NamedValue> attributes_;
  std::vector<DueAnswer> answers_;
};

}  // namespace dashwatch::gamehost
