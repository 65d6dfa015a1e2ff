// The library with its real server: what a dashboard reads over loopback while a (fake) game
// drives, and the game's log when the port is taken.

#include <gtest/gtest.h>
#include <httplib.h>
#include <simdjson.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "FakeGame.h"
#include "PluginUnderTest.h"
#include "RawPort.h"

namespace dashwatch::plugin::test {
namespace {

const char* const kPath = "/api/ets2/telemetry";

// The document the plugin serves at port, or none if it does not answer 200.
std::optional<std::string> Fetch(std::uint16_t port) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(2);
  client.set_read_timeout(2);
  const auto answer = client.Get(kPath);
  if (!answer || answer->status != 200) return std::nullopt;
  return answer->body;
}

simdjson::dom::element Parsed(simdjson::dom::parser& parser, const std::string& text) {
  simdjson::dom::element root;
  EXPECT_EQ(parser.parse(text).get(root), simdjson::SUCCESS) << text;
  return root;
}

TEST(PluginServedDocument, DashboardReadsWhatTheGameSent) {
  const std::uint16_t port = SomePort();
  PluginFolder folder(SettingsWithPort(port));
  Plugin plugin(folder.Library());
  ASSERT_TRUE(plugin.Ready());
  FakeGame game("ats", sdk::MakeVersion(1, 5));
  ASSERT_EQ(plugin.init(sdk::kApi101, &game.Params()), sdk::kOk);
  ASSERT_EQ(game.log.size(), 1u);
  if (game.log[0].text.find(" serves ") == std::string::npos) {
    ShutDown(plugin, game);
    GTEST_SKIP() << "another program holds the port: " << game.log[0].text;
  }
  Drive(game, 3, 25.0f);

  simdjson::dom::parser parser;
  const auto driving = Fetch(port);
  ASSERT_TRUE(driving);
  const auto root = Parsed(parser, *driving);
  EXPECT_EQ(double(root.at_pointer("/truck/speed")), 90.0);
  EXPECT_EQ(std::string_view(root.at_pointer("/job/destinationCity")), "Köln");
  EXPECT_EQ(std::string_view(root.at_pointer("/game/gameName")), "ATS");
  EXPECT_EQ(std::string_view(root.at_pointer("/game/version")), "1.05");
  EXPECT_EQ(std::string_view(root.at_pointer("/game/telemetryPluginVersion")),
            DASHWATCH_PLUGIN_VERSION);
  EXPECT_TRUE(bool(root.at_pointer("/game/connected")));
  EXPECT_FALSE(bool(root.at_pointer("/game/paused")));

  game.SendEvent(sdk::kPaused);
  game.SendFrameEnd();
  const auto paused = Fetch(port);
  ASSERT_TRUE(paused);
  EXPECT_TRUE(bool(Parsed(parser, *paused).at_pointer("/game/paused")));

  ShutDown(plugin, game);
  EXPECT_FALSE(Fetch(port)) << "nothing listens after shutdown";
}

// Another program on the port: init still succeeds with one error line naming the address;
// once the port is free the server takes it, and the game's log learns so at a frame end.
TEST(PluginServedDocument, TakenPortIsNamedAndTakenOnceFree) {
  auto holder = std::make_optional<testsupport::RawPort>(true);
  const auto port = static_cast<std::uint16_t>(std::stoi(holder->Port()));
  PluginFolder folder(SettingsWithPort(port));
  Plugin plugin(folder.Library());
  ASSERT_TRUE(plugin.Ready());
  FakeGame game;
  ASSERT_EQ(plugin.init(sdk::kApi101, &game.Params()), sdk::kOk);
  ASSERT_EQ(game.log.size(), 1u);
  EXPECT_EQ(game.log[0].type, static_cast<int>(sdk::LogType::Error));
  EXPECT_NE(game.log[0].text.find("127.0.0.1:" + holder->Port()), std::string::npos)
      << game.log[0].text;

  holder.reset();
  std::optional<std::string> document;
  // The server tries again every few seconds; the game's frames go on meanwhile.
  for (int i = 0; i < 300 && !document; ++i) {
    Drive(game, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (game.log.size() > 1) document = Fetch(port);
  }
  ASSERT_TRUE(document) << "the server never took the freed port";
  EXPECT_NE(game.log.back().text.find(std::to_string(port)), std::string::npos)
      << game.log.back().text;
  ShutDown(plugin, game);
}

}  // namespace
}  // namespace dashwatch::plugin::test
