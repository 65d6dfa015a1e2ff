#include "GameHost.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>

#include "DriveScript.h"
#include "HostOutput.h"
#include "TelemetryDocument.h"
#include "ValueConversion.h"

namespace {

std::atomic<bool> stopRequested{false};

}  // namespace

extern "C" {
static void DashwatchGamehostStopSignal(int) {
  stopRequested.store(true);
}
}

namespace dashwatch::gamehost {
namespace {

using Clock = std::chrono::steady_clock;

// Samples kept for the timing statistics: four hours at 60 frames per second.
constexpr std::size_t kTimingSamples = std::size_t{1} << 20;

std::size_t TimingCapacity(const HostOptions& options) {
  if (options.frames) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(*options.frames, kTimingSamples));
  }
  return kTimingSamples;
}

template <typename Function>
Function SymbolOf(const PluginLibrary& library, const char* name) {
  void* address = library.Symbol(name);
  Function function = nullptr;
  static_assert(sizeof function == sizeof address);
  std::memcpy(&function, &address, sizeof function);
  return function;
}

sdk::NamedValue EndOfAttributes() {
  sdk::NamedValue end;
  std::memset(&end, 0, sizeof end);
  return end;
}

}  // namespace

void InstallStopSignals() {
  std::signal(SIGINT, DashwatchGamehostStopSignal);
  std::signal(SIGTERM, DashwatchGamehostStopSignal);
}

GameHost::GameHost(const HostOptions& options)
    : options_(options),
      timing_(TimingCapacity(options)),
      driveSeconds_(options.atSeconds),
      paused_(options.paused),
      jobPresent_(!options.noJob) {}

int GameHost::Run() {
  if (!Load() || !Initialize()) {
    return kExitPluginFailed;
  }
  PrintLine("ready");
  commands_.StartReadingStandardInput();
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / options_.fps));
  auto next = Clock::now();
  const auto more = [&] {
    return !stopRequested.load() && !endRequested_ && !failed_ &&
           !(options_.frames && frame_ >= *options_.frames);
  };
  while (more()) {
    RunFrame();
    if (!more()) {
      break;
    }
    next += period;
    const auto now = Clock::now();
    if (now > next + period) {
      next = now;  // fell behind: go on from here rather than rush to catch up
    }
    std::this_thread::sleep_until(next);
  }
  ShutDown();
  library_.Close();
  if (failed_) {
    return kExitPluginFailed;
  }
  if (options_.timing) {
    PrintLine(timing_.Report());
  }
  if (game_.RuleBreaks() > 0) {
    PrintProblem("the plugin broke the game's rules " + std::to_string(game_.RuleBreaks()) +
                 " time(s); see above");
    return kExitRulesBroken;
  }
  return kExitClean;
}

bool GameHost::Load() {
  const std::string error = library_.Open(options_.pluginPath);
  if (!error.empty()) {
    PrintProblem("cannot load the plugin " + options_.pluginPath + ": " + error);
    return false;
  }
  init_ = SymbolOf<sdk::InitFunction>(library_, sdk::kInitName);
  // The game calls shutdown only if the plugin has one.
  shutdown_ = SymbolOf<sdk::ShutdownFunction>(library_, sdk::kShutdownName);
  if (init_ == nullptr) {
    PrintProblem(options_.pluginPath + " exports no " + sdk::kInitName +
                 ": it is no telemetry plugin");
    library_.Close();
    return false;
  }
  return true;
}

bool GameHost::Initialize() {
  std::vector<std::uint32_t> offered{options_.newestApi};
  if (options_.newestApi == sdk::kApi101) {
    offered.push_back(sdk::kApi100);
  }
  for (const std::uint32_t version : offered) {
    const sdk::Result result =
        game_.Init(init_, version, options_.gameName, options_.gameId, options_.gameVersion);
    PrintLine("init api=" + VersionText(version) + " " + ResultName(result));
    if (result == sdk::kOk) {
      initialized_ = true;
      pluginPaused_ = true;  // telemetry is paused while init runs
      timerRestarted_ = true;
      timeMicroseconds_ = 0;
      pausedSimulationMicroseconds_ = 0;
      sentConfigurations_.clear();
      return true;
    }
    if (result != sdk::kUnsupported) {
      PrintProblem("the plugin's init failed for telemetry API " + VersionText(version) +
                   " with result " + std::to_string(result) + " (" + ResultName(result) +
                   "); the game would not use it");
      return false;
    }
  }
  std::string versions = VersionText(offered.front());
  if (offered.size() > 1) {
    versions += " and " + VersionText(offered.back());
  }
  PrintProblem("the plugin refused telemetry API " + versions +
               " (it answered unsupported); the game would not use it");
  return false;
}

void GameHost::ShutDown() {
  if (initialized_) {
    game_.Shutdown(shutdown_);
    initialized_ = false;
  }
}

bool GameHost::Restart(bool reload) {
  ShutDown();
  if (reload) {
    if (!library_.Close()) {
      PrintProblem(
          "warning: the plugin stayed in memory after it was unloaded, so the reload starts "
          "the same library with its state (glibc keeps a library that has unique symbols; "
          "build it with -fno-gnu-unique); the game's reload does the same");
    }
    if (!Load()) {
      return false;
    }
  }
  return Initialize();
}

void GameHost::RunFrame() {
  if (!ApplyCommands()) {
    return;
  }
  const document::TelemetryValues values = FrameValues();
  SendConfigurations(values);
  SendPauseChange();
  SendFrameStart();
  SendGameplayEvents(values);
  if (!paused_) {
    SendChannels(values);
  }
  game_.Event(sdk::kFrameEnd, nullptr);
  timing_.Add(game_.TakeCallbackMicroseconds());
  ++frame_;
  if (std::exchange(clearJobAfterFrame_, false)) {
    jobPresent_ = false;
  }
  PrintDueAnswers();
  AdvanceClocks();
}

bool GameHost::ApplyCommands() {
  while (frame_ >= holdCommandsUntil_) {
    const auto line = commands_.Pop();
    if (!line) {
      break;
    }
    if (!Apply(ParseHostCommand(*line))) {
      return false;
    }
  }
  return true;
}

bool GameHost::Apply(const HostCommand& command) {
  using Kind = HostCommand::Kind;
  switch (command.kind) {
    case Kind::kEmpty:
      return true;
    case Kind::kInvalid:
      Answer("error " + command.text);
      return true;
    case Kind::kPause:
    case Kind::kStart:
      paused_ = command.kind == Kind::kPause;
      Answer(paused_ ? "ok pause" : "ok start");
      return true;
    case Kind::kDeliver:
    case Kind::kCancel: {
      const bool deliver = command.kind == Kind::kDeliver;
      if (!jobPresent_) {
        Answer(deliver ? "error deliver: no job" : "error cancel: no job");
        return true;
      }
      // This frame the gameplay event, the next one the empty job; later commands wait.
      pendingEvents_.push_back(deliver ? PendingEvent::kDelivered : PendingEvent::kCancelled);
      clearJobAfterFrame_ = true;
      holdCommandsUntil_ = frame_ + 2;
      Answer(deliver ? "ok deliver" : "ok cancel", 1);
      return true;
    }
    case Kind::kJob:
      jobPresent_ = true;
      sourceCity_.clear();
      destinationCity_.clear();
      Answer("ok job");
      return true;
    case Kind::kSourceCity:
    case Kind::kDestinationCity:
      (command.kind == Kind::kSourceCity ? sourceCity_ : destinationCity_) = command.text;
      jobPresent_ = true;
      Answer("ok city");
      return true;
    case Kind::kAt:
      driveSeconds_ = command.seconds;
      Answer("ok at");
      return true;
    case Kind::kReinit:
    case Kind::kReload: {
      const bool reload = command.kind == Kind::kReload;
      if (!Restart(reload)) {
        failed_ = true;
        return false;
      }
      Answer(reload ? "ok reload" : "ok reinit");
      return true;
    }
    case Kind::kTiming:
      Answer(timing_.Report());
      return true;
    case Kind::kQuit:
      for (const auto& answer : answers_) {
        PrintLine(answer.text);
      }
      answers_.clear();
      PrintLine("ok quit");
      endRequested_ = true;
      return false;
  }
  return true;
}

void GameHost::Answer(std::string text, std::uint64_t afterFrames) {
  answers_.push_back({frame_ + afterFrames, std::move(text)});
}

void GameHost::PrintDueAnswers() {
  const auto due = std::stable_partition(answers_.begin(), answers_.end(),
                                         [&](const auto& a) { return a.frame < frame_; });
  for (auto answer = answers_.begin(); answer != due; ++answer) {
    PrintLine(answer->text);
  }
  answers_.erase(answers_.begin(), due);
}

document::TelemetryValues GameHost::FrameValues() const {
  document::TelemetryValues values = sim::DriveValues(sim::DriveStateAt(driveSeconds_));
  if (!sourceCity_.empty()) {
    values.job.sourceCity = sourceCity_;
  }
  if (!destinationCity_.empty()) {
    values.job.destinationCity = destinationCity_;
  }
  return values;
}

void GameHost::SendConfigurations(const document::TelemetryValues& values) {
  Registrations& registered = game_.Registered();
  if (registered.TakeConfigurationRegistered() ||
      registered.Event(sdk::kConfiguration) == nullptr) {
    sentConfigurations_.clear();  // a new registration gets every configuration again
  }
  if (registered.Event(sdk::kConfiguration) == nullptr) {
    return;
  }
  std::vector<AttributeSet> sets = DriveConfigurations(values, jobPresent_);
  sentConfigurations_.resize(sets.size());
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (!sentConfigurations_[i] || *sentConfigurations_[i] != sets[i]) {
      SendConfiguration(sets[i], sdk::kConfiguration);
      sentConfigurations_[i] = std::move(sets[i]);
    }
  }
}

void GameHost::SendConfiguration(const AttributeSet& set, std::uint32_t event) {
  StringScratch& strings = game_.Strings();
  attributes_.clear();
  for (const Attribute& attribute : set.attributes) {
    sdk::NamedValue named = EndOfAttributes();
    named.name = strings.Hold(attribute.name);
    named.index = attribute.index;
    named.value = attribute.value;
    if (attribute.value.type == sdk::kString) {
      named.value.string = strings.Hold(attribute.text);
    }
    attributes_.push_back(named);
  }
  attributes_.push_back(EndOfAttributes());
  const sdk::Configuration info{strings.Hold(set.id), attributes_.data()};
  game_.Event(event, &info);
}

void GameHost::SendPauseChange() {
  if (paused_ != pluginPaused_) {
    pluginPaused_ = paused_;
    game_.Event(paused_ ? sdk::kPaused : sdk::kStarted, nullptr);
  }
}

void GameHost::SendFrameStart() {
  sdk::FrameStart info{};
  info.flags = std::exchange(timerRestarted_, false) ? sdk::kTimerRestart : 0;
  info.renderTime = timeMicroseconds_;
  info.simulationTime = timeMicroseconds_;
  info.pausedSimulationTime = pausedSimulationMicroseconds_;
  game_.Event(sdk::kFrameStart, &info);
}

void GameHost::SendGameplayEvents(const document::TelemetryValues& values) {
  // Gameplay events came with API 1.01.
  if (game_.ApiVersion() >= sdk::kApi101) {
    for (const PendingEvent event : pendingEvents_) {
      SendConfiguration(
          event == PendingEvent::kDelivered ? JobDeliveredEvent(values) : JobCancelledEvent(values),
          sdk::kGameplay);
    }
  }
  pendingEvents_.clear();
}

void GameHost::SendChannels(const document::TelemetryValues& values) {
  // A channel callback cannot register or unregister, so the list holds still meanwhile.
  for (ChannelRegistration& channel : game_.Registered().Channels()) {
    const bool eachFrame = (channel.flags & sdk::kChannelEachFrame) != 0;
    const std::optional<sdk::Value> native = ReadChannel(channel.channel, values);
    if (native) {
      const sdk::Value value = Convert(*native, channel.type);
      if (eachFrame || channel.last != Delivery::kValue || !SameValue(value, channel.lastValue)) {
        channel.last = Delivery::kValue;
        channel.lastValue = value;
        game_.Channel(channel, &value);
      }
    } else if ((channel.flags & sdk::kChannelNoValue) != 0 &&
               (eachFrame || channel.last != Delivery::kNull)) {
      channel.last = Delivery::kNull;
      game_.Channel(channel, nullptr);
    }
  }
}

void GameHost::AdvanceClocks() {
  const auto step = static_cast<std::uint64_t>(1'000'000 / options_.fps);
  timeMicroseconds_ += step;
  if (!paused_) {
    pausedSimulationMicroseconds_ += step;
    if (!options_.frozen) {
      driveSeconds_ += 1.0 / options_.fps;
    }
  }
}

}  // namespace dashwatch::gamehost
