// Loading and initialising a plugin as the game does: the newest API first, the next older
// one when the plugin answers unsupported, and a clear end when nothing works.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHostRun.h"

namespace dashwatch::gamehost_test {
namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(HostStart, OffersApi100WhenThePluginAnswersUnsupportedTo101) {
  const auto run = RunHost("only_api_100", {"--frames", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> expected{
      "[game log] message: offered 1.01", "init api=1.01 unsupported",
      "[game log] message: offered 1.00", "init api=1.00 ok", "ready"};
  const auto lines = Lines(run.out);
  ASSERT_GE(lines.size(), expected.size()) << run.out;
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), expected);
  EXPECT_EQ(Logged(lines).back(), "shutdown");
}

TEST(HostStart, OffersOnly100WhenToldSo) {
  const auto run = RunHost("only_api_100", {"--api", "1.00", "--frames", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  EXPECT_FALSE(Contains(lines, "[game log] message: offered 1.01")) << run.out;
  EXPECT_TRUE(Contains(lines, "init api=1.00 ok")) << run.out;
}

TEST(HostStart, PassesTheGameAndItsTelemetryVersion) {
  struct Case {
    std::vector<std::string> options;
    std::string init;
  };
  const Case cases[] = {
      {{}, "init version=1.01 game=eut2 name=Euro Truck Simulator 2 telemetry=1.18 count=1"},
      {{"--game", "ats"},
       "init version=1.01 game=ats name=American Truck Simulator telemetry=1.05 count=1"},
      {{"--game-version=1.20", "--api=1.00"},
       "init version=1.00 game=eut2 name=Euro Truck Simulator 2 telemetry=1.20 count=1"},
  };
  for (const Case& c : cases) {
    auto options = c.options;
    options.insert(options.end(), {"--frames", "0"});
    const auto run = RunHost("recorder", options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto logged = Logged(Lines(run.out));
    ASSERT_FALSE(logged.empty()) << run.out;
    EXPECT_EQ(logged.front(), c.init);
  }
}

// The plugin never reaches "ready", its shutdown is never called, and the host says why.
TEST(HostStart, EndsWithAReasonWhenThePluginCannotBeUsed) {
  struct Case {
    std::string plugin;
    std::vector<std::string> options;
    std::string reason;
  };
  const Case cases[] = {
      {"refuses_every_api",
       {},
       "the plugin refused telemetry API 1.01 and 1.00 (it answered unsupported); the game "
       "would not use it"},
      {"refuses_every_api", {"--api", "1.00"}, "the plugin refused telemetry API 1.00 ("},
      // Any answer but unsupported ends the search: 1.00 is not offered.
      {"failing_init",
       {},
       "the plugin's init failed for telemetry API 1.01 with result -7 (generic_error)"},
      {"not_a_plugin", {}, "exports no scs_telemetry_init: it is no telemetry plugin"},
      {"no_such_plugin", {}, "cannot load the plugin "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plugin);
    const auto run = RunHost(c.plugin, c.options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    const auto lines = Lines(run.out);
    EXPECT_FALSE(Contains(lines, "ready")) << run.out;
    EXPECT_FALSE(Contains(lines, "[game log] message: shutdown")) << run.out;
    if (c.plugin == "failing_init") {
      EXPECT_FALSE(Contains(lines, "[game log] message: offered 1.00")) << run.out;
    }
  }
}

TEST(HostStart, ABadCommandLineEndsWithUsage) {
  const auto run = RunHost("recorder", {"--fps", "fast"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("--fps takes a whole number"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace dashwatch::gamehost_test
