#include "SimOptions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dashwatch::sim {
namespace {

using Arguments = std::vector<std::string>;

TEST(SimOptions, DefaultsToTheTelemetryServersLoopbackPortAndTheDrive) {
  const SimOptionsResult result = ParseSimOptions({});
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.options.address, "127.0.0.1");
  EXPECT_EQ(result.options.port, 25555);
  EXPECT_EQ(result.options.replayFile, "");
  EXPECT_FALSE(result.options.status);
  EXPECT_EQ(result.options.delayMs, 0);
}

TEST(SimOptions, TakesValuesAfterASpaceOrAnEqualsSign) {
  const SimOptionsResult result = ParseSimOptions(
      {"--port=0", "--address", "::1", "--status", "503", "--delay=250", "--not-json"});
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.options.port, 0);
  EXPECT_EQ(result.options.address, "::1");
  EXPECT_EQ(result.options.status, 503);
  EXPECT_EQ(result.options.delayMs, 250);
  EXPECT_TRUE(result.options.notJson);
}

TEST(SimOptions, RejectsBadCommandLinesWithAReason) {
  const Arguments bad[] = {
      {"--port"},
      {"--port", "65536"},
      {"--port", "-1"},
      {"--port", "12ab"},
      {"--port="},
      {"--port", " 80"},
      {"--status", "199"},
      {"--status", "600"},
      {"--delay", "-5"},
      {"--delay", "1e3"},
      {"--address", ""},
      {"--replay="},
      {"--empty", "--not-json"},
      {"--replay", "file", "--empty"},
      {"--redirect", "--status", "500"},
      {"--bogus"},
      {"extra"},
      {"--empty=1"},
      {"--chaos", "-1"},
      {"--chaos", "x"},
      {"--chaos-halting"},
      {"--chaos", "1", "--status", "500"},
      {"--chaos", "1", "--delay", "10"},
      {"--chaos", "1", "--empty"},
      {"--paused", "--no-game"},
      {"--paused", "--replay", "drive.jsonl"},
      {"--no-game", "--replay", "drive.jsonl"},
      {"--no-game=1"},
  };
  for (const Arguments& arguments : bad) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    EXPECT_NE(ParseSimOptions(arguments).error, "");
  }
}

TEST(SimOptions, ChaosTakesASeedAndCombinesWithAReplay) {
  const SimOptionsResult result = ParseSimOptions(
      {"--chaos", "18446744073709551615", "--chaos-halting", "--replay", "drive.jsonl"});
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.options.chaosSeed, 18446744073709551615ULL);
  EXPECT_TRUE(result.options.chaosHalting);
  EXPECT_FALSE(ParseSimOptions({}).options.chaosSeed);
}

TEST(SimOptions, GameModesShapeTheDrivesDocuments) {
  const struct {
    Arguments arguments;
    GameMode mode;
  } cases[] = {
      {{}, GameMode::Driving},
      {{"--paused"}, GameMode::Paused},
      {{"--no-game"}, GameMode::NotRunning},
      {{"--no-game", "--chaos", "7"}, GameMode::NotRunning},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(::testing::PrintToString(row.arguments));
    const SimOptionsResult result = ParseSimOptions(row.arguments);
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(GameModeOf(result.options), row.mode);
  }
}

TEST(SimOptions, HelpWinsOverOtherOptions) {
  const SimOptionsResult result = ParseSimOptions({"--empty", "--not-json", "--help"});
  EXPECT_EQ(result.error, "");
  EXPECT_TRUE(result.options.help);
}

}  // namespace
}  // namespace dashwatch::sim
