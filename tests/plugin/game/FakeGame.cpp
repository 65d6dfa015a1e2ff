#include "FakeGame.h"

#include <utility>

namespace dashwatch::plugin::test {
namespace {

FakeGame* active = nullptr;

}  // namespace

FakeGame::FakeGame(std::string gameId, std::uint32_t telemetryVersion)
    : gameId_(std::move(gameId)) {
  params_.common.gameName = "Fake Truck Simulator";
  params_.common.gameId = gameId_.c_str();
  params_.common.gameVersion = telemetryVersion;
  params_.common.log = &FakeGame::Log;
  params_.registerForEvent = &FakeGame::RegisterForEvent;
  params_.unregisterFromEvent = &FakeGame::UnregisterFromEvent;
  params_.registerForChannel = &FakeGame::RegisterForChannel;
  params_.unregisterFromChannel = &FakeGame::UnregisterFromChannel;
  active = this;
}

FakeGame::~FakeGame() {
  active = nullptr;
}

sdk::Result FakeGame::RegisterForEvent(std::uint32_t event, sdk::EventCallback callback,
                                       void* context) {
  if (callback == nullptr) return sdk::kInvalidParameter;
  if (!active->events.emplace(event, Event{callback, context}).second) {
    return sdk::kAlreadyRegistered;
  }
  return sdk::kOk;
}

sdk::Result FakeGame::UnregisterFromEvent(std::uint32_t event) {
  return active->events.erase(event) == 1 ? sdk::kOk : sdk::kNotFound;
}

sdk::Result FakeGame::RegisterForChannel(const char* name, std::uint32_t index, std::uint32_t type,
                                         std::uint32_t flags, sdk::ChannelCallback callback,
                                         void* context) {
  if (name == nullptr || callback == nullptr || index != sdk::kNotAnArray) {
    return sdk::kInvalidParameter;
  }
  if (active->missingChannels.contains(name)) return sdk::kNotFound;
  if (!active->channels.emplace(name, Channel{type, flags, callback, context}).second) {
    return sdk::kAlreadyRegistered;
  }
  return sdk::kOk;
}

sdk::Result FakeGame::UnregisterFromChannel(const char* name, std::uint32_t /*index*/,
                                            std::uint32_t /*type*/) {
  return active->channels.erase(name) == 1 ? sdk::kOk : sdk::kNotFound;
}

void FakeGame::Log(std::int32_t type, const char* message) {
  active->log.push_back({type, message});
}

void FakeGame::SendEvent(std::uint32_t event, const void* info) const {
  const auto found = events.find(event);
  if (found != events.end()) found->second.callback(event, info, found->second.context);
}

bool FakeGame::SendChannel(const std::string& name, const sdk::Value* value) const {
  const auto found = channels.find(name);
  if (found == channels.end()) return false;
  found->second.callback(name.c_str(), sdk::kNotAnArray, value, found->second.context);
  return true;
}

void FakeGame::SendConfiguration(const char* id, std::vector<sdk::NamedValue> attributes) const {
  attributes.push_back({});  // the end: a null name
  const sdk::Configuration configuration{id, attributes.data()};
  SendEvent(sdk::kConfiguration, &configuration);
}

void FakeGame::SendGameplayEvent(const char* id) const {
  const sdk::NamedValue none{};
  const sdk::GameplayEvent event{id, &none};
  SendEvent(sdk::kGameplay, &event);
}

sdk::Value StringValue(const char* text) {
  sdk::Value v{};
  v.type = sdk::kString;
  v.string = text;
  return v;
}

sdk::Value FloatValue(float value) {
  sdk::Value v{};
  v.type = sdk::kFloat;
  v.floatValue = value;
  return v;
}

sdk::Value U32Value(std::uint32_t value) {
  sdk::Value v{};
  v.type = sdk::kU32;
  v.u32 = value;
  return v;
}

sdk::Value U64Value(std::uint64_t value) {
  sdk::Value v{};
  v.type = sdk::kU64;
  v.u64 = value;
  return v;
}

sdk::Value BoolValue(bool value) {
  sdk::Value v{};
  v.type = sdk::kBool;
  v.boolValue = value ? 1 : 0;
  return v;
}

sdk::NamedValue Attribute(const char* name, sdk::Value value) {
  return {name, sdk::kNotAnArray, 0, value};
}

}  // namespace dashwatch::plugin::test
