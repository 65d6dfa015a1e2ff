// The frames as the game sends them: the order of events, configurations at the first
// frame, value-changed and each-frame channels, no values while paused.
#include <gtest/gtest.h>

#include <algorithm>

#include "DriveScript.h"
#include "GameHostRun.h"

namespace dashwatch::gamehost_test {
namespace {

// "configuration truck n=..." -> "configuration truck", "frame_end" -> "frame_end".
std::vector<std::string> Kinds(const std::vector<std::string>& logged) {
  std::vector<std::string> kinds;
  for (const std::string& line : logged) {
    const auto first = line.find(' ');
    const std::string word = line.substr(0, first);
    if (word == "configuration" || word == "gameplay" || word == "channel") {
      const auto second = line.find(' ', first + 1);
      kinds.push_back(line.substr(0, second));
    } else if (word != "init") {
      kinds.push_back(word);
    }
  }
  return kinds;
}

std::vector<std::string> FirstConfigurations() {
  std::vector<std::string> kinds{"configuration controls", "configuration truck",
                                 "configuration trailer"};
  for (int slot = 0; slot < 10; ++slot) {
    kinds.push_back("configuration trailer." + std::to_string(slot));
  }
  kinds.push_back("configuration job");
  return kinds;
}

template <typename T>
void Append(std::vector<T>& to, const std::vector<T>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

std::size_t Count(const std::vector<std::string>& kinds, const std::string& kind) {
  return static_cast<std::size_t>(std::count(kinds.begin(), kinds.end(), kind));
}

TEST(HostFrames, FollowTheGamesOrder) {
  const auto run = RunHost("recorder", {"--frames", "3", "--frozen", "--at", "60", "--fps", "200"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto logged = Logged(Lines(run.out));
  std::vector<std::string> expected = FirstConfigurations();
  Append(expected, {"started", "frame_start", "channel truck.speed", "channel truck.engine.rpm",
                    "channel game.time", "channel trailer.1.connected",
                    "channel truck.world.placement", "frame_end"});
  // Frozen: only the each-frame channel comes again.
  for (int frame = 2; frame <= 3; ++frame) {
    Append(expected, {"frame_start", "channel truck.engine.rpm", "frame_end"});
  }
  expected.push_back("shutdown");
  EXPECT_EQ(Kinds(logged), expected) << run.out;

  const auto starts = StartingWith(logged, "frame_start");
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0], "frame_start flags=1 render=0 simulation=0 paused_simulation=0");
  EXPECT_EQ(starts[1], "frame_start flags=0 render=5000 simulation=5000 paused_simulation=5000");
  const auto state = sim::DriveStateAt(60.0);
  EXPECT_EQ(
      StartingWith(logged, "channel game.time"),
      std::vector<std::string>{"channel game.time " + std::to_string(state.gameSeconds / 60)});
  EXPECT_EQ(StartingWith(logged, "channel trailer.1"),
            std::vector<std::string>{"channel trailer.1.connected null"});
  const auto job = StartingWith(logged, "configuration job ");
  ASSERT_EQ(job.size(), 1u);
  EXPECT_NE(job[0].find(" source.city=Kassel "), std::string::npos) << job[0];
  EXPECT_NE(job[0].find(" delivery.time=" + std::to_string(state.jobDeadlineSeconds / 60) + " "),
            std::string::npos)
      << job[0];
}

TEST(HostFrames, PausedFramesCarryNoChannelValues) {
  const auto run = RunHost("recorder", {"--paused", "--frames", "3", "--fps", "200"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> expected = FirstConfigurations();
  for (int frame = 1; frame <= 3; ++frame) {
    Append(expected, {"frame_start", "frame_end"});
  }
  expected.push_back("shutdown");
  EXPECT_EQ(Kinds(Logged(Lines(run.out))), expected) << run.out;
}

TEST(HostFrames, ValueChangedChannelsComeOnlyWhenTheValueChanges) {
  struct Case {
    std::vector<std::string> options;
    std::size_t speed;  // truck.speed, value-changed
  };
  // At 27 s the truck slows down, so the speed changes every frame; the game's clock moves
  // on by a minute only every 3 s of real time, and trailer 1 stays missing.
  const Case cases[] = {{{"--at", "27"}, 5}, {{"--at", "27", "--frozen"}, 1}};
  for (const Case& c : cases) {
    auto options = c.options;
    options.insert(options.end(), {"--frames", "5", "--fps", "100"});
    const auto run = RunHost("recorder", options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto kinds = Kinds(Logged(Lines(run.out)));
    EXPECT_EQ(Count(kinds, "channel truck.speed"), c.speed) << run.out;
    EXPECT_EQ(Count(kinds, "channel truck.engine.rpm"), 5u);  // each frame
    EXPECT_EQ(Count(kinds, "channel game.time"), 1u);
    EXPECT_EQ(Count(kinds, "channel trailer.1.connected"), 1u);  // one null
  }
}

}  // namespace
}  // namespace dashwatch::gamehost_test
