#include "Registrations.h"

#include <algorithm>
#include <utility>

#include "ValueConversion.h"

namespace dashwatch::gamehost {
namespace {

bool MayRegister(const CallState& call) {
  return call.phase == CallPhase::kInit || call.phase == CallPhase::kEvent;
}

bool MayUnregister(const CallState& call) {
  return MayRegister(call) || call.phase == CallPhase::kShutdown;
}

}  // namespace

void Registrations::Reset(std::uint32_t apiVersion) {
  apiVersion_ = apiVersion;
  events_ = {};
  channels_.clear();
  configurationRegistered_ = false;
}

bool Registrations::KnownEvent(std::uint32_t event) const {
  if (event == sdk::kGameplay) {
    return apiVersion_ >= sdk::kApi101;
  }
  return event >= sdk::kFrameStart && event <= sdk::kConfiguration;
}

sdk::Result Registrations::RegisterEvent(const CallState& call, std::uint32_t event,
                                         sdk::EventCallback callback, void* context) {
  if (!MayRegister(call) || (call.phase == CallPhase::kEvent && call.event == event)) {
    return sdk::kNotNow;
  }
  if (callback == nullptr) {
    return sdk::kInvalidParameter;
  }
  if (!KnownEvent(event)) {
    return sdk::kUnsupported;
  }
  if (events_[event].callback != nullptr) {
    return sdk::kAlreadyRegistered;
  }
  events_[event] = {callback, context};
  if (event == sdk::kConfiguration) {
    configurationRegistered_ = true;
  }
  return sdk::kOk;
}

sdk::Result Registrations::UnregisterEvent(const CallState& call, std::uint32_t event) {
  if (!MayUnregister(call)) {
    return sdk::kNotNow;
  }
  if (!KnownEvent(event) || events_[event].callback == nullptr) {
    return sdk::kNotFound;
  }
  events_[event] = {};
  return sdk::kOk;
}

std::vector<ChannelRegistration>::iterator Registrations::FindChannel(const char* name,
                                                                      std::uint32_t index,
                                                                      std::uint32_t type) {
  return std::find_if(channels_.begin(), channels_.end(), [&](const ChannelRegistration& r) {
    return r.index == index && r.type == type && r.name == name;
  });
}

sdk::Result Registrations::RegisterChannel(const CallState& call, const char* name,
                                           std::uint32_t index, std::uint32_t type,
                                           std::uint32_t flags, sdk::ChannelCallback callback,
                                           void* context) {
  if (!MayRegister(call)) {
    return sdk::kNotNow;
  }
  if (name == nullptr || callback == nullptr) {
    return sdk::kInvalidParameter;
  }
  const auto channel = gamehost::FindChannel(name);
  if (!channel || index != sdk::kNotAnArray) {
    return sdk::kNotFound;
  }
  if (!CanConvert(channel->spec->type, type) || (type == sdk::kS64 && apiVersion_ < sdk::kApi101)) {
    return sdk::kUnsupportedType;
  }
  if (FindChannel(name, index, type) != channels_.end()) {
    return sdk::kAlreadyRegistered;
  }
  ChannelRegistration registration;
  registration.name = name;
  registration.index = index;
  registration.type = type;
  registration.flags = flags;
  registration.callback = callback;
  registration.context = context;
  registration.channel = *channel;
  channels_.push_back(std::move(registration));
  return sdk::kOk;
}

sdk::Result Registrations::UnregisterChannel(const CallState& call, const char* name,
                                             std::uint32_t index, std::uint32_t type) {
  if (!MayUnregister(call)) {
    return sdk::kNotNow;
  }
  if (name == nullptr) {
    return sdk::kInvalidParameter;
  }
  const auto found = FindChannel(name, index, type);
  if (found == channels_.end()) {
    return sdk::kNotFound;
  }
  channels_.erase(found);
  return sdk::kOk;
}

const EventRegistration* Registrations::Event(std::uint32_t event) const {
  if (event >= events_.size() || events_[event].callback == nullptr) {
    return nullptr;
  }
  return &events_[event];
}

bool Registrations::TakeConfigurationRegistered() {
  return std::exchange(configurationRegistered_, false);
}

}  // namespace dashwatch::gamehost
