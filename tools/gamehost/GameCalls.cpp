#include "GameCalls.h"

#include <stdexcept>
#include <utility>

#include "HostOutput.h"

namespace dashwatch::gamehost {

namespace {

std::atomic<GameCalls*> activeGame{nullptr};

const char* LogTypeName(std::int32_t type) {
  switch (type) {
    case static_cast<std::int32_t>(sdk::LogType::Message):
      return "message";
    case static_cast<std::int32_t>(sdk::LogType::Warning):
      return "warning";
    case static_cast<std::int32_t>(sdk::LogType::Error):
      return "error";
    default:
      return nullptr;
  }
}

}  // namespace

// The functions handed to the plugin, with access to the game they act on.
struct GameCallsAccess {
  static GameCalls* Game() { return activeGame.load(); }

  static sdk::Result RegisterForEvent(std::uint32_t event, sdk::EventCallback callback,
                                      void* context) {
    GameCalls* game = Game();
    if (game == nullptr || !game->CheckCaller("register_for_event")) {
      return sdk::kNotNow;
    }
    return game->registrations_.RegisterEvent(game->call_, event, callback, context);
  }

  static sdk::Result UnregisterFromEvent(std::uint32_t event) {
    GameCalls* game = Game();
    if (game == nullptr || !game->CheckCaller("unregister_from_event")) {
      return sdk::kNotNow;
    }
    return game->registrations_.UnregisterEvent(game->call_, event);
  }

  static sdk::Result RegisterForChannel(const char* name, std::uint32_t index, std::uint32_t type,
                                        std::uint32_t flags, sdk::ChannelCallback callback,
                                        void* context) {
    GameCalls* game = Game();
    if (game == nullptr || !game->CheckCaller("register_for_channel")) {
      return sdk::kNotNow;
    }
    return game->registrations_.RegisterChannel(game->call_, name, index, type, flags, callback,
                                                context);
  }

  static sdk::Result UnregisterFromChannel(const char* name, std::uint32_t index,
                                           std::uint32_t type) {
    GameCalls* game = Game();
    if (game == nullptr || !game->CheckCaller("unregister_from_channel")) {
      return sdk::kNotNow;
    }
    return game->registrations_.UnregisterChannel(game->call_, name, index, type);
  }

  static void Log(std::int32_t type, const char* message) {
    GameCalls* game = Game();
    if (game == nullptr) {
      return;
    }
    const bool onGameThread = std::this_thread::get_id() == game->gameThread_;
    if (message == nullptr) {
      game->BreakRule("the plugin called log with a null message");
      return;
    }
    if (!onGameThread) {
      game->BreakRule(std::string("the plugin called log from a thread of its own: ") + message);
      return;
    }
    if (game->call_.phase == CallPhase::kNone) {
      game->BreakRule(std::string("the plugin called log while the game was not calling it: ") +
                      message);
    }
    const char* name = LogTypeName(type);
    const std::string kind = name != nullptr ? name : "type " + std::to_string(type);
    PrintLine("[game log] " + kind + ": " + message);
  }
};

GameCalls::GameCalls() : gameThread_(std::this_thread::get_id()) {
  GameCalls* none = nullptr;
  if (!activeGame.compare_exchange_strong(none, this)) {
    throw std::logic_error("one game per process: its functions carry no context");
  }
}

GameCalls::~GameCalls() {
  activeGame.store(nullptr);
}

void GameCalls::Enter(CallPhase phase, std::uint32_t event) {
  call_ = {phase, event};
}

void GameCalls::Leave() {
  call_ = {};
  strings_.Scrub();
}

bool GameCalls::CheckCaller(const char* function) {
  if (std::this_thread::get_id() != gameThread_) {
    BreakRule(std::string("the plugin called ") + function + " from a thread of its own");
    return false;
  }
  if (call_.phase == CallPhase::kNone) {
    BreakRule(std::string("the plugin called ") + function + " while the game was not calling it");
    return false;
  }
  return true;
}

void GameCalls::BreakRule(const std::string& what) {
  ++ruleBreaks_;
  PrintProblem("RULE BROKEN: " + what);
}

sdk::Result GameCalls::Init(sdk::InitFunction init, std::uint32_t version,
                            const std::string& gameName, const std::string& gameId,
                            std::uint32_t gameVersion) {
  apiVersion_ = version;
  registrations_.Reset(version);
  sdk::InitParams params{};
  params.common.gameName = strings_.Hold(gameName);
  params.common.gameId = strings_.Hold(gameId);
  params.common.gameVersion = gameVersion;
  params.common.log = &GameCallsAccess::Log;
  params.registerForEvent = &GameCallsAccess::RegisterForEvent;
  params.unregisterFromEvent = &GameCallsAccess::UnregisterFromEvent;
  params.registerForChannel = &GameCallsAccess::RegisterForChannel;
  params.unregisterFromChannel = &GameCallsAccess::UnregisterFromChannel;
  Enter(CallPhase::kInit);
  const sdk::Result result = init(version, &params);
  Leave();
  if (result != sdk::kOk) {
    registrations_.Reset(version);  // a failed init leaves nothing registered
  }
  return result;
}

void GameCalls::Shutdown(sdk::ShutdownFunction shutdown) {
  if (shutdown != nullptr) {
    Enter(CallPhase::kShutdown);
    shutdown();
    Leave();
  }
  registrations_.Reset(apiVersion_);
}

void GameCalls::Event(std::uint32_t event, const void* eventInfo) {
  const EventRegistration* registered = registrations_.Event(event);
  if (registered == nullptr) {
    strings_.Scrub();
    return;
  }
  // Copied: the callback may unregister itself.
  const EventRegistration callback = *registered;
  Enter(CallPhase::kEvent, event);
  const auto start = std::chrono::steady_clock::now();
  callback.callback(event, eventInfo, callback.context);
  callbackTime_ += std::chrono::steady_clock::now() - start;
  Leave();
}

void GameCalls::Channel(const ChannelRegistration& registration, const sdk::Value* value) {
  const char* name = strings_.Hold(registration.name);
  Enter(CallPhase::kChannel);
  const auto start = std::chrono::steady_clock::now();
  registration.callback(name, registration.index, value, registration.context);
  callbackTime_ += std::chrono::steady_clock::now() - start;
  Leave();
}

double GameCalls::TakeCallbackMicroseconds() {
  const double microseconds =
      std::chrono::duration<double, std::micro>(std::exchange(callbackTime_, {})).count();
  return microseconds;
}

}  // namespace dashwatch::gamehost
