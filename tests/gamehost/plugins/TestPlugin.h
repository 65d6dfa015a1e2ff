#pragma once

// What the tests' small plugins share: the exports' linkage and the game's functions as
// init handed them over.

#include <cstdint>
#include <cstdio>
#include <string>

#include "sdk/TelemetrySdk.h"

#if defined(_WIN32)
#define DASHWATCH_TEST_EXPORT extern "C" __declspec(dllexport)
#else
#define DASHWATCH_TEST_EXPORT extern "C" __attribute__((visibility("default")))
#endif

DASHWATCH_TEST_EXPORT dashwatch::sdk::Result scs_telemetry_init(
    std::uint32_t version, const dashwatch::sdk::InitParams* params);
DASHWATCH_TEST_EXPORT void scs_telemetry_shutdown();

namespace test_plugin {

namespace sdk = dashwatch::sdk;

// The game's functions from the last init. Not an inline variable: GCC makes those unique
// symbols, and glibc then never unloads the library (a reload would keep its state).
static sdk::InitParams game{};

inline void Log(const std::string& text) {
  game.common.log(0, text.c_str());
}

using sdk::ResultName;

inline std::string VersionText(std::uint32_t version) {
  char text[16];
  std::snprintf(text, sizeof text, "%u.%02u", sdk::MajorOf(version), sdk::MinorOf(version));
  return text;
}

}  // namespace test_plugin
