// Accepts one telemetry API version (DASHWATCH_TEST_ACCEPTED_API, 0 for none) and answers
// unsupported to every other; logs each version offered. With DASHWATCH_TEST_INIT_RESULT it
// fails its init with that result instead.
#include "TestPlugin.h"

using namespace test_plugin;

sdk::Result scs_telemetry_init(std::uint32_t version, const sdk::InitParams* params) {
  game = *params;
  Log("offered " + VersionText(version));
#ifdef DASHWATCH_TEST_INIT_RESULT
  return DASHWATCH_TEST_INIT_RESULT;
#else
  return version == DASHWATCH_TEST_ACCEPTED_API ? sdk::kOk : sdk::kUnsupported;
#endif
}

void scs_telemetry_shutdown() {
  Log("shutdown");
}
