#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "FakeGame.h"
#include "LoadedLibrary.h"
#include "PluginUnderTest.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::plugin::test {
namespace {

const std::string kUrlPath = "/api/ets2/telemetry";

struct Refusal {
  const char* what;
  std::uint32_t api;
  const char* gameId;
  std::uint32_t telemetryVersion;
};

const Refusal kRefusals[] = {
    {"API of another major", sdk::MakeVersion(2, 0), "eut2", sdk::MakeVersion(1, 18)},
    {"a newer API minor", sdk::MakeVersion(1, 2), "eut2", sdk::MakeVersion(1, 18)},
    {"API 0.x", sdk::MakeVersion(0, 9), "ats", sdk::MakeVersion(1, 5)},
    {"another game", sdk::kApi101, "eut3", sdk::MakeVersion(1, 18)},
    {"no game id", sdk::kApi101, "", sdk::MakeVersion(1, 18)},
    {"ETS2 telemetry of major 2", sdk::kApi101, "eut2", sdk::MakeVersion(2, 0)},
    {"ATS telemetry of major 2", sdk::kApi100, "ats", sdk::MakeVersion(2, 3)},
    {"telemetry of major 0", sdk::kApi101, "eut2", sdk::MakeVersion(0, 9)},
};

class PluginRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(PluginRefusal, SaysWhyOnceAndRegistersNothing) {
  const Refusal& r = GetParam();
  PluginFolder folder;
  Plugin plugin(folder.Library());
  ASSERT_TRUE(plugin.Ready());
  FakeGame game(r.gameId, r.telemetryVersion);
  EXPECT_EQ(plugin.init(r.api, &game.Params()), sdk::kUnsupported) << r.what;
  ASSERT_EQ(game.log.size(), 1u) << r.what;
  EXPECT_EQ(game.log[0].type, static_cast<int>(sdk::LogType::Warning));
  EXPECT_NE(game.log[0].text.find("dashwatch-telemetry"), std::string::npos) << game.log[0].text;
  EXPECT_TRUE(game.events.empty()) << r.what;
  EXPECT_TRUE(game.channels.empty()) << r.what;
}

INSTANTIATE_TEST_SUITE_P(Entry, PluginRefusal, testing::ValuesIn(kRefusals));

struct Served {
  std::uint32_t api;
  const char* gameId;
  std::uint32_t telemetryVersion;
};

// Each game at each API: one line naming the version and the address from the settings file
// beside the library (an error line, if something else holds that port, still names it).
TEST(PluginEntry, ServesBothGamesOnBothApisAtTheAddressOfItsSettings) {
  const Served served[] = {{sdk::kApi101, "eut2", sdk::MakeVersion(1, 18)},
                           {sdk::kApi100, "eut2", sdk::MakeVersion(1, 0)},
                           {sdk::kApi101, "ats", sdk::MakeVersion(1, 5)},
                           {sdk::kApi100, "ats", sdk::MakeVersion(1, 99)}};
  for (const Served& s : served) {
    const std::uint16_t port = SomePort();
    PluginFolder folder(SettingsWithPort(port));
    Plugin plugin(folder.Library());
    ASSERT_TRUE(plugin.Ready());
    FakeGame game(s.gameId, s.telemetryVersion);
    ASSERT_EQ(plugin.init(s.api, &game.Params()), sdk::kOk) << s.gameId;
    ASSERT_EQ(game.log.size(), 1u) << s.gameId;
    const std::string& line = game.log[0].text;
    EXPECT_NE(line.find("dashwatch-telemetry " DASHWATCH_PLUGIN_VERSION), std::string::npos)
        << line;
    EXPECT_NE(line.find("http://127.0.0.1:" + std::to_string(port) + kUrlPath), std::string::npos)
        << line;
    EXPECT_TRUE(game.events.contains(sdk::kFrameEnd));
    EXPECT_EQ(game.events.contains(sdk::kGameplay), s.api == sdk::kApi101);
    EXPECT_TRUE(game.channels.contains("truck.speed"));
    Drive(game, 10);
    ShutDown(plugin, game);
  }
}

TEST(PluginEntry, SettingsWarningsReachTheGamesLog) {
  PluginFolder folder("[Server]\nPort=lots\n");
  Plugin plugin(folder.Library());
  ASSERT_TRUE(plugin.Ready());
  FakeGame game;
  ASSERT_EQ(plugin.init(sdk::kApi101, &game.Params()), sdk::kOk);
  ASSERT_EQ(game.log.size(), 2u);
  EXPECT_EQ(game.log[0].type, static_cast<int>(sdk::LogType::Warning));
  EXPECT_NE(game.log[0].text.find("lots"), std::string::npos) << game.log[0].text;
  EXPECT_NE(game.log[1].text.find("http://127.0.0.1:25555" + kUrlPath), std::string::npos)
      << game.log[1].text;
  ShutDown(plugin, game);
}

TEST(PluginEntry, InitsAgainAfterShutdownButNotBefore) {
  PluginFolder folder(SettingsWithPort(SomePort()));
  Plugin plugin(folder.Library());
  ASSERT_TRUE(plugin.Ready());
  FakeGame game;
  ASSERT_EQ(plugin.init(sdk::kApi101, &game.Params()), sdk::kOk);
  Drive(game, 5);
  EXPECT_EQ(plugin.init(sdk::kApi101, &game.Params()), sdk::kGenericError)
      << "a second init while running";
  EXPECT_TRUE(game.events.contains(sdk::kFrameEnd)) << "the running one stays";
  ShutDown(plugin, game);
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(plugin.init(sdk::kApi101, &game.Params()), sdk::kOk) << round;
    Drive(game, 5);
    ShutDown(plugin, game);
  }
  plugin.shutdown();  // a shutdown too many changes nothing
}

int SettledThreadCount(int expected) {
  // A joined thread may linger in the system's list for a moment after it ended.
  int count = ThreadCount().value_or(-1);
  for (int i = 0; i < 200 && count != expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    count = ThreadCount().value_or(-1);
  }
  return count;
}

// The game's "sdk reload": the library loaded, initialized, driven, shut down and unloaded
// again and again in one process leaves no thread behind and unloads for real.
TEST(PluginEntry, LoadedAndUnloadedTwentyTimesLeavesNoThread) {
  const std::optional<int> before = ThreadCount();
  if (!before) GTEST_SKIP() << "the system does not tell the threads";
  PluginFolder folder(SettingsWithPort(SomePort()));
  for (int round = 0; round < 20; ++round) {
    {
      Plugin plugin(folder.Library());
      ASSERT_TRUE(plugin.Ready()) << round;
      FakeGame game(round % 2 == 0 ? "eut2" : "ats", sdk::MakeVersion(1, 18));
      ASSERT_EQ(plugin.init(round % 3 == 0 ? sdk::kApi100 : sdk::kApi101, &game.Params()), sdk::kOk)
          << round;
      EXPECT_GT(ThreadCount().value_or(0), *before) << "the server runs a thread";
      Drive(game, 20);
      ShutDown(plugin, game);
    }
    EXPECT_FALSE(IsLoaded(folder.Library())) << "still loaded after round " << round;
  }
  EXPECT_EQ(SettledThreadCount(*before), *before);
}

}  // namespace
}  // namespace dashwatch::plugin::test
