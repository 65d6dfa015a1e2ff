#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CountedAllocations.h"
#include "DocumentReading.h"
#include "FakeGame.h"
#include "game/DocumentCache.h"
#include "game/GameTelemetry.h"

namespace dashwatch::plugin::test {
namespace {

// The game's side with a fake game, as the library sets it up at init.
struct Registered {
  explicit Registered(std::uint32_t api = sdk::kApi101)
      : telemetry(GameKind::Ets2, sdk::MakeVersion(1, 18), frames) {
    report = telemetry.Register(game.Params(), api >= sdk::kApi101);
  }
  std::string Document() { return document.Document(); }

  FakeGame game;
  FramePublisher frames;
  DocumentCache document{frames, "1.2.0"};
  GameTelemetry telemetry;
  RegistrationReport report;
};

TEST(GameTelemetry, RegistersTheEventsOfEachApi) {
  for (const std::uint32_t api : {sdk::kApi100, sdk::kApi101}) {
    Registered r(api);
    EXPECT_TRUE(r.report.frameEndRegistered);
    for (const std::uint32_t event :
         {sdk::kFrameStart, sdk::kFrameEnd, sdk::kPaused, sdk::kStarted, sdk::kConfiguration}) {
      EXPECT_TRUE(r.game.events.contains(event)) << event;
    }
    EXPECT_EQ(r.game.events.contains(sdk::kGameplay), api == sdk::kApi101);
  }
}

TEST(GameTelemetry, RegistersChannelsWithTheirTypesAndNoValueFlag) {
  Registered r;
  const std::pair<const char*, std::uint32_t> expected[] = {
      {"game.time", sdk::kU32},
      {"local.scale", sdk::kFloat},
      {"rest.stop", sdk::kS32},
      {"truck.speed", sdk::kFloat},
      {"truck.cruise_control", sdk::kFloat},
      {"truck.engine.gear", sdk::kS32},
      {"truck.fuel.warning", sdk::kBool},
      {"truck.world.placement", sdk::kDPlacement},
      {"truck.navigation.speed.limit", sdk::kFloat},
      {"truck.local.acceleration.linear", sdk::kFVector},
      {"trailer.0.world.placement", sdk::kDPlacement},
  };
  for (const auto& [name, type] : expected) {
    ASSERT_TRUE(r.game.channels.contains(name)) << name;
    EXPECT_EQ(r.game.channels.at(name).type, type) << name;
  }
  for (const auto& [name, channel] : r.game.channels) {
    EXPECT_EQ(channel.flags, sdk::kChannelNoValue) << name;
  }
  EXPECT_EQ(r.report.channelsRefused, 0);
  EXPECT_EQ(r.report.channelsRegistered, static_cast<int>(r.game.channels.size()));
}

// A game without a channel leaves its member at the default; an older game without numbered
// trailers gets the first trailer's channels by their older names.
TEST(GameTelemetry, RefusedChannelsStayDefaultAndTrailersFallBack) {
  FakeGame game;
  game.missingChannels = {"truck.adblue", "trailer.0.connected"};
  FramePublisher frames;
  GameTelemetry telemetry(GameKind::Ets2, sdk::MakeVersion(1, 13), frames);
  const RegistrationReport report = telemetry.Register(game.Params(), true);
  EXPECT_EQ(report.channelsRefused, 1);
  EXPECT_FALSE(game.channels.contains("truck.adblue"));
  EXPECT_TRUE(game.channels.contains("trailer.connected"));
  const sdk::Value connected = BoolValue(true);
  game.SendChannel("trailer.connected", &connected);
  EXPECT_TRUE(telemetry.Working().trailer.connected);
  EXPECT_EQ(telemetry.Working().consumables.adblue, 0.0f);
}

TEST(GameTelemetry, ChannelValuesAndNoValueReachTheDocumentAtFrameEnd) {
  Registered r;
  const sdk::Value speed = FloatValue(25.0f);
  r.game.SendEvent(sdk::kStarted);
  r.game.SendChannel("truck.speed", &speed);
  EXPECT_EQ(MemberAt(r.Document(), "/truck/speed"), Member(0.0)) << "published at frame end";
  r.game.SendFrameEnd();
  const std::string driving = r.Document();
  EXPECT_EQ(MemberAt(driving, "/truck/speed"), Member(90.0));
  EXPECT_EQ(MemberAt(driving, "/game/paused"), Member(false));

  r.game.SendChannel("truck.speed", nullptr);  // the value is gone
  r.game.SendEvent(sdk::kPaused);
  r.game.SendFrameEnd();
  const std::string paused = r.Document();
  EXPECT_EQ(MemberAt(paused, "/truck/speed"), Member(0.0));
  EXPECT_EQ(MemberAt(paused, "/game/paused"), Member(true));
}

TEST(GameTelemetry, ValueOfAnotherTypeStoresTheDefault) {
  Registered r;
  const sdk::Value speed = FloatValue(25.0f);
  const sdk::Value wrong = U32Value(7);
  r.game.SendChannel("truck.speed", &speed);
  r.game.SendChannel("truck.speed", &wrong);
  EXPECT_EQ(r.telemetry.Working().driving.speed, 0.0f);
}

TEST(GameTelemetry, ConfigurationAndGameplayEventsReachTheFrame) {
  Registered r;
  std::string city = "Łódź";
  r.game.SendConfiguration("job", {Attribute("destination.city", StringValue(city.c_str())),
                                   Attribute("delivery.time", U32Value(600))});
  city.assign(city.size(), '?');
  r.game.SendFrameEnd();
  EXPECT_EQ(MemberAt(r.Document(), "/job/destinationCity"), Member(std::string("Łódź")));
  r.game.SendGameplayEvent("job.delivered");
  r.game.SendFrameEnd();
  EXPECT_EQ(MemberAt(r.Document(), "/job/destinationCity"), Member(std::string()));
}

// What the game's thread does in its frames (configurations, events, channel values, the
// frame end that publishes) allocates nothing: texts go into the frame's own arrays.
TEST(GameTelemetry, GamesThreadAllocatesNothingInItsFrames) {
  Registered r;
  const std::string longCity(300, 'x');
  const std::vector<sdk::NamedValue> job = {
      Attribute("destination.city", StringValue(longCity.c_str())),
      Attribute("cargo", StringValue("Lumber")),
      Attribute("income", U64Value(5000)),
      {}};
  const std::vector<sdk::NamedValue> truck = {Attribute("brand", StringValue("Scania")),
                                              Attribute("fuel.capacity", FloatValue(400.0f)),
                                              {}};
  const sdk::Configuration jobConfiguration{"job", job.data()};
  const sdk::Configuration truckConfiguration{"truck", truck.data()};
  const sdk::NamedValue noAttributes{};
  const sdk::GameplayEvent delivered{"job.delivered", &noAttributes};
  const sdk::Value speed = FloatValue(20.0f);
  const std::string speedChannel = "truck.speed", rpmChannel = "truck.engine.rpm";
  std::size_t allocations = 0;
  {
    const CountedAllocations counted;
    for (int frame = 0; frame < 100; ++frame) {
      r.game.SendEvent(sdk::kConfiguration, &jobConfiguration);
      r.game.SendEvent(sdk::kConfiguration, &truckConfiguration);
      r.game.SendEvent(frame % 2 == 0 ? sdk::kStarted : sdk::kPaused);
      r.game.SendEvent(sdk::kFrameStart);
      r.game.SendChannel(speedChannel, &speed);
      r.game.SendChannel(rpmChannel, nullptr);
      r.game.SendEvent(sdk::kGameplay, &delivered);
      r.game.SendFrameEnd();
    }
    allocations = counted.Count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(r.telemetry.Working().truck.brand.View(), "Scania");
}

TEST(GameTelemetry, UnregisterTakesBackEverything) {
  Registered r;
  r.telemetry.Unregister(r.game.Params());
  EXPECT_TRUE(r.game.events.empty());
  EXPECT_TRUE(r.game.channels.empty());
}

// Many clients between two frames, or a paused game whose frames do not change, cost no new
// document; a changed value does.
TEST(DocumentCache, WritesTheTextAgainOnlyWhenTheFrameChanged) {
  Registered r;
  const std::string first = r.Document();
  EXPECT_EQ(r.Document(), first);
  r.game.SendFrameEnd();
  r.game.SendFrameEnd();
  EXPECT_EQ(r.Document(), first);
  EXPECT_EQ(r.document.TextsWritten(), 1u);

  const sdk::Value rpm = FloatValue(1200.0f);
  r.game.SendChannel("truck.engine.rpm", &rpm);
  r.game.SendFrameEnd();
  EXPECT_NE(r.Document(), first);
  EXPECT_EQ(r.document.TextsWritten(), 2u);
}

}  // namespace
}  // namespace dashwatch::plugin::test
