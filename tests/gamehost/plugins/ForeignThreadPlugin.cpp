// Breaks the game's thread rule: a thread of its own calls register_for_channel and log
// through the pointers init handed over, while the game runs its frames.
#include <atomic>
#include <string>
#include <thread>

#include "TestPlugin.h"

using namespace test_plugin;

namespace {

std::thread intruder;
std::atomic<bool> go{false};
std::atomic<bool> done{false};
std::atomic<sdk::Result> result{sdk::kOk};
bool reported = false;

void Ignore(const char*, std::uint32_t, const sdk::Value*, void*) {}

void OnFrameEnd(std::uint32_t, const void*, void*) {
  go.store(true);
  if (done.load() && !reported) {
    reported = true;
    Log(std::string("thread register ") + ResultName(result.load()));
  }
}

}  // namespace

sdk::Result scs_telemetry_init(std::uint32_t, const sdk::InitParams* params) {
  game = *params;
  game.registerForEvent(sdk::kFrameEnd, OnFrameEnd, nullptr);
  intruder = std::thread([] {
    while (!go.load()) {
      std::this_thread::yield();
    }
    result.store(game.registerForChannel("truck.speed", sdk::kNotAnArray, sdk::kFloat,
                                         sdk::kChannelNone, Ignore, nullptr));
    game.common.log(0, "logged from a thread of the plugin's own");
    done.store(true);
  });
  return sdk::kOk;
}

void scs_telemetry_shutdown() {
  go.store(true);
  intruder.join();
}
