// The two functions the game calls, with C linkage: everything else in the library is hidden.
// No exception leaves them, and nothing is written to the game's stdout or stderr.

#include <memory>
#include <string>

#include "game/GameCheck.h"
#include "library/PluginSession.h"
#include "sdk/TelemetrySdk.h"

#if defined(_WIN32)
#define DASHWATCH_PLUGIN_EXPORT __declspec(dllexport)
#else
#define DASHWATCH_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

namespace {

namespace sdk = dashwatch::sdk;
using dashwatch::plugin::PluginSession;

// The running session, from a successful init to its shutdown. The game calls init and
// shutdown on its own thread only.
std::unique_ptr<PluginSession> session;

void WriteLine(const sdk::InitParams& params, sdk::LogType type, const std::string& text) {
  if (params.common.log == nullptr) return;
  const std::string line = "dashwatch-telemetry: " + text;
  params.common.log(static_cast<std::int32_t>(type), line.c_str());
}

bool HasEveryFunction(const sdk::InitParams& params) {
  return params.registerForEvent != nullptr && params.unregisterFromEvent != nullptr &&
         params.registerForChannel != nullptr && params.unregisterFromChannel != nullptr;
}

sdk::Result Init(std::uint32_t version, const sdk::InitParams* params) {
  if (params == nullptr) return sdk::kInvalidParameter;
  if (session) {
    WriteLine(*params, sdk::LogType::Error, "init again without shutdown; the running one stays");
    return sdk::kGenericError;
  }
  const auto check = dashwatch::plugin::CheckGame(version, *params);
  if (!check.supported) {
    WriteLine(*params, sdk::LogType::Warning, check.problem);
    return sdk::kUnsupported;
  }
  if (!HasEveryFunction(*params)) {
    WriteLine(*params, sdk::LogType::Error, "the game passed no registration functions");
    return sdk::kInvalidParameter;
  }
  session = PluginSession::Start(version, *params, check.game, DASHWATCH_PLUGIN_VERSION);
  return session ? sdk::kOk : sdk::kGenericError;
}

}  // namespace

extern "C" {

DASHWATCH_PLUGIN_EXPORT sdk::Result scs_telemetry_init(std::uint32_t version,
                                                       const sdk::InitParams* params) {
  try {
    return Init(version, params);
  } catch (...) {
    try {
      session.reset();
      if (params != nullptr) WriteLine(*params, sdk::LogType::Error, "could not start");
    } catch (...) {
    }
    return sdk::kGenericError;
  }
}

DASHWATCH_PLUGIN_EXPORT void scs_telemetry_shutdown() {
  try {
    if (session) session->Finish();
    session.reset();
  } catch (...) {
    // Finish and the server's Stop do not throw; nothing may reach the game if they did.
  }
}

}  // extern "C"
