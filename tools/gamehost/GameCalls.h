#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "Registrations.h"
#include "StringScratch.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::gamehost {

// The game's side of the calls between game and plugin: it calls the plugin (init,
// shutdown, event and channel callbacks) on the thread that made it, times each callback,
// scrubs the strings it passed once the call returns, and answers the four registration
// functions and the log that it hands to the plugin. Those carry no context, so one
// GameCalls is the game of the whole process.
//
// A call back into the game from another thread, or while the game is not calling the
// plugin, breaks the game's rules: it is reported on standard error and counted, and a
// registration then gets not_now.
class GameCalls {
 public:
  GameCalls();
  ~GameCalls();
  GameCalls(const GameCalls&) = delete;
  GameCalls& operator=(const GameCalls&) = delete;

  // Calls init with the version and parameters; the registrations start empty.
  sdk::Result Init(sdk::InitFunction init, std::uint32_t version, const std::string& gameName,
                   const std::string& gameId, std::uint32_t gameVersion);
  // Calls shutdown (when the plugin has one) and forgets every registration.
  void Shutdown(sdk::ShutdownFunction shutdown);
  // Calls the event's callback, if the plugin registered one.
  void Event(std::uint32_t event, const void* eventInfo);
  void Channel(const ChannelRegistration& registration, const sdk::Value* value);

  Registrations& Registered() { return registrations_; }
  // Strings for the next call; scrubbed when it returns.
  StringScratch& Strings() { return strings_; }
  std::uint32_t ApiVersion() const { return apiVersion_; }

  // The plugin's time in callbacks since the last take, in microseconds.
  double TakeCallbackMicroseconds();
  int RuleBreaks() const { return ruleBreaks_.load(); }

 private:
  friend struct GameCallsAccess;
  void Enter(CallPhase phase, std::uint32_t event = 0);
  void Leave();
  // Whether the plugin may call the game now; reports it when not.
  bool CheckCaller(const char* function);
  void BreakRule(const std::string& what);

  const std::thread::id gameThread_;
  CallState call_;
  Registrations registrations_;
  StringScratch strings_;
  std::uint32_t apiVersion_ = sdk::kApi101;
  std::chrono::steady_clock::duration callbackTime_{};
  std::atomic<int> ruleBreaks_{0};
};

}  // namespace dashwatch::gamehost
