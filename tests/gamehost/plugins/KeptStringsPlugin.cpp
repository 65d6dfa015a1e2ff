// Keeps pointers to the game's strings instead of copies (the game id from init, a
// configuration's id and one of its texts, a channel's name) and logs what they read a few
// frames later, together with what they read at first.
#include <string>

#include "TestPlugin.h"

using namespace test_plugin;

namespace {

struct Kept {
  const char* pointer = nullptr;
  std::string first;
};

Kept gameId;
Kept configurationId;
Kept attributeText;
Kept channelName;
int frames = 0;

void Keep(Kept& kept, const char* pointer) {
  if (kept.pointer == nullptr) {
    kept = {pointer, pointer};
  }
}

void Report(const char* what, const Kept& kept) {
  Log(std::string("kept ") + what + " first=" + kept.first + " later=" + kept.pointer);
}

void OnEvent(std::uint32_t event, const void* info, void*) {
  if (event == sdk::kConfiguration) {
    const auto& configuration = *static_cast<const sdk::Configuration*>(info);
    if (std::string(configuration.id) == "truck") {
      Keep(configurationId, configuration.id);
      for (const sdk::NamedValue* a = configuration.attributes; a->name != nullptr; ++a) {
        if (std::string(a->name) == "brand") {
          Keep(attributeText, a->value.string);
        }
      }
    }
  } else if (event == sdk::kFrameEnd && ++frames == 3) {
    Report("game_id", gameId);
    Report("configuration_id", configurationId);
    Report("attribute", attributeText);
    Report("channel_name", channelName);
  }
}

void OnChannel(const char* name, std::uint32_t, const sdk::Value*, void*) {
  Keep(channelName, name);
}

}  // namespace

sdk::Result scs_telemetry_init(std::uint32_t, const sdk::InitParams* params) {
  game = *params;
  Keep(gameId, params->common.gameId);
  game.registerForEvent(sdk::kConfiguration, OnEvent, nullptr);
  game.registerForEvent(sdk::kFrameEnd, OnEvent, nullptr);
  game.registerForChannel("truck.speed", sdk::kNotAnArray, sdk::kFloat, sdk::kChannelEachFrame,
                          OnChannel, nullptr);
  return sdk::kOk;
}

void scs_telemetry_shutdown() {}
