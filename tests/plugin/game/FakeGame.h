#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sdk/TelemetrySdk.h"

namespace dashwatch::plugin::test {

// A small stand-in for the game, for tests of the plugin's side: the four registration
// functions record what the plugin registers, the log records its lines, and the Send
// functions call the plugin back as the game does. One exists at a time (the game's functions
// are plain C functions without a context).
class FakeGame {
 public:
  struct Channel {
    std::uint32_t type;
    std::uint32_t flags;
    sdk::ChannelCallback callback;
    void* context;
  };
  struct Event {
    sdk::EventCallback callback;
    void* context;
  };
  struct LogLine {
    std::int32_t type;
    std::string text;
  };

  explicit FakeGame(std::string gameId = "eut2",
                    std::uint32_t telemetryVersion = sdk::MakeVersion(1, 18));
  ~FakeGame();
  FakeGame(const FakeGame&) = delete;
  FakeGame& operator=(const FakeGame&) = delete;

  const sdk::InitParams& Params() const { return params_; }

  // Channels answered with not_found, as a game without them answers.
  std::set<std::string> missingChannels;

  std::map<std::uint32_t, Event> events;
  std::map<std::string, Channel> channels;  // by name
  std::vector<LogLine> log;

  void SendEvent(std::uint32_t event, const void* info = nullptr) const;
  // Calls the channel's callback with value (null: no value); false if not registered.
  bool SendChannel(const std::string& name, const sdk::Value* value) const;
  void SendConfiguration(const char* id, std::vector<sdk::NamedValue> attributes) const;
  void SendGameplayEvent(const char* id) const;
  void SendFrameEnd() const { SendEvent(sdk::kFrameEnd); }

 private:
  static sdk::Result RegisterForEvent(std::uint32_t event, sdk::EventCallback callback,
                                      void* context);
  static sdk::Result UnregisterFromEvent(std::uint32_t event);
  static sdk::Result RegisterForChannel(const char* name, std::uint32_t index, std::uint32_t type,
                                        std::uint32_t flags, sdk::ChannelCallback callback,
                                        void* context);
  static sdk::Result UnregisterFromChannel(const char* name, std::uint32_t index,
                                           std::uint32_t type);
  static void Log(std::int32_t type, const char* message);

  std::string gameId_;
  sdk::InitParams params_{};
};

// Attributes and values as the game passes them.
sdk::Value StringValue(const char* text);
sdk::Value FloatValue(float value);
sdk::Value U32Value(std::uint32_t value);
sdk::Value U64Value(std::uint64_t value);
sdk::Value BoolValue(bool value);
sdk::NamedValue Attribute(const char* name, sdk::Value value);

}  // namespace dashwatch::plugin::test
