// The commands on the host's standard input, each answered with one line once applied.
#include <gtest/gtest.h>

#include <csignal>

#include "DriveScript.h"
#include "GameHostRun.h"

namespace dashwatch::gamehost_test {
namespace {

using Strings = std::vector<std::string>;

// Index of the first logged line that starts with `prefix`, or -1.
int IndexOf(const Strings& logged, std::string_view prefix, int from = 0) {
  for (int i = from; i < static_cast<int>(logged.size()); ++i) {
    if (logged[i].starts_with(prefix)) {
      return i;
    }
  }
  return -1;
}

class HostCommands : public ::testing::Test {
 protected:
  void Start(std::vector<std::string> options = {}) {
    options.insert(options.end(), {"--frozen", "--at", "60", "--fps", "100"});
    host_.emplace(TestPlugin("recorder"), options);
    ASSERT_TRUE(host_->Ready()) << host_->Process().Stderr();
  }

  // What the plugin logged up to the answer.
  Strings Command(const std::string& command, std::string_view answer, bool prefix = false) {
    host_->Send(command);
    const auto before = host_->ReadUntil(answer, prefix);
    EXPECT_TRUE(before) << command << ": no " << answer;
    return before ? Logged(*before) : Strings{};
  }

  std::optional<RunningHost> host_;
};

TEST_F(HostCommands, PauseStopsTheChannelsAndStartBringsThemBack) {
  Start();
  const Strings paused = Command("pause", "ok pause");
  const int pausedAt = IndexOf(paused, "paused");
  ASSERT_GE(pausedAt, 0);
  EXPECT_EQ(IndexOf(paused, "channel ", pausedAt), -1);
  const Strings idle = Command("start", "ok start");
  const int startedAt = IndexOf(idle, "started");
  ASSERT_GE(startedAt, 0);
  EXPECT_EQ(IndexOf(idle, "channel "), IndexOf(idle, "channel truck.engine.rpm", startedAt))
      << "channel values before started";
  EXPECT_EQ(IndexOf(idle, "channel truck.speed"), -1) << "frozen, so unchanged";
}

TEST_F(HostCommands, JobsComeAndGo) {
  Start();
  const Strings delivered = Command("deliver", "ok deliver");
  const int event = IndexOf(delivered, "gameplay job.delivered n=7 revenue=12450 ");
  ASSERT_GE(event, 0);
  // The empty job comes in the next frame.
  const int frameEnd = IndexOf(delivered, "frame_end", event);
  EXPECT_GT(IndexOf(delivered, "configuration job n=0", frameEnd), frameEnd);
  Command("deliver", "error deliver: no job");

  const Strings job = Command("job", "ok job");
  ASSERT_GE(IndexOf(job, "configuration job n=17"), 0);
  EXPECT_NE(job[IndexOf(job, "configuration job")].find(" source.city=Kassel "), std::string::npos);

  const Strings city = Command("city source Köln am Rhein", "ok city");
  const int cityAt = IndexOf(city, "configuration job n=17");
  ASSERT_GE(cityAt, 0);
  EXPECT_NE(city[cityAt].find(" source.city=Köln am Rhein "), std::string::npos) << city[cityAt];
  EXPECT_NE(city[cityAt].find(" destination.city=Leipzig "), std::string::npos) << city[cityAt];

  const Strings cancelled = Command("cancel", "ok cancel");
  const int cancel = IndexOf(cancelled, "gameplay job.cancelled n=1 cancel.penalty=1245");
  ASSERT_GE(cancel, 0);
  EXPECT_GT(IndexOf(cancelled, "configuration job n=0", cancel), cancel);
}

TEST_F(HostCommands, AtMovesTheDriveAndOthersAreAnsweredToo) {
  Start();
  const Strings moved = Command("at 120", "ok at");
  const auto state = sim::DriveStateAt(120.0);
  EXPECT_GE(IndexOf(moved, "channel game.time " + std::to_string(state.gameSeconds / 60)), 0);
  EXPECT_GE(IndexOf(moved, "channel truck.speed "), 0);
  Command("frobnicate", "error unknown command 'frobnicate'");
  Command("at -5", "error at takes seconds of the drive (0 to 1000000000)");
  Command("timing", "timing frames=", true);
}

TEST_F(HostCommands, ReinitAndReloadStartThePluginAgain) {
  Start();
  const Strings reinit = Command("reinit", "ok reinit");
  const int shutdown = IndexOf(reinit, "shutdown");
  ASSERT_GE(shutdown, 0);
  // The same library: its count of inits goes on.
  const int init = IndexOf(reinit, "init version=1.01 game=eut2", shutdown);
  ASSERT_GE(init, 0);
  EXPECT_TRUE(reinit[init].ends_with(" count=2")) << reinit[init];
  const int configuration = IndexOf(reinit, "configuration controls", init);
  EXPECT_GT(configuration, init);
  EXPECT_GT(IndexOf(reinit, "started", configuration), configuration);
  EXPECT_GE(IndexOf(reinit, "frame_start flags=1 render=0 ", init), 0);

  // Unloaded and loaded again: the count starts over.
  const Strings reload = Command("reload", "ok reload");
  const int again = IndexOf(reload, "init version=1.01", IndexOf(reload, "shutdown"));
  ASSERT_GE(again, 0);
  EXPECT_TRUE(reload[again].ends_with(" count=1")) << reload[again];
}

// A library that glibc keeps after dlclose (it has unique symbols) cannot start afresh, in
// the game as here: the host says so.
TEST_F(HostCommands, ReloadTellsWhenThePluginStayedInMemory) {
  host_.emplace(TestPlugin("sticky_recorder"), std::vector<std::string>{"--fps", "100"});
  ASSERT_TRUE(host_->Ready());
  const Strings reload = Command("reload", "ok reload");
  const int again = IndexOf(reload, "init version=1.01", IndexOf(reload, "shutdown"));
  ASSERT_GE(again, 0);
  EXPECT_TRUE(reload[again].ends_with(" count=2")) << reload[again];
  host_->Send("quit");
  EXPECT_EQ(host_->Process().Wait(kLineTimeout), 0);
  EXPECT_NE(host_->Process().Stderr().find("warning: the plugin stayed in memory"),
            std::string::npos)
      << host_->Process().Stderr();
}

TEST_F(HostCommands, QuitShutsThePluginDownAndReportsTiming) {
  Start({"--timing"});
  host_->Send("quit");
  ASSERT_TRUE(host_->ReadUntil("ok quit"));
  EXPECT_EQ(host_->Process().Wait(kLineTimeout), 0);
  const Strings after = Lines(host_->Process().Stdout());
  EXPECT_EQ(StartingWith(after, "[game log] message: shutdown").size(), 1u);
  const auto timing = StartingWith(after, "timing frames=");
  ASSERT_EQ(timing.size(), 1u) << host_->Process().Stdout();
  EXPECT_NE(timing[0].find(" median_us="), std::string::npos);
  EXPECT_NE(timing[0].find(" p99_us="), std::string::npos);
  EXPECT_NE(timing[0].find(" max_us="), std::string::npos);
}

TEST_F(HostCommands, RunsOnAfterTheEndOfInputAndEndsCleanlyOnASignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    Start();
    host_->Process().CloseStdin();
    for (int frame = 0; frame < 10; ++frame) {
      ASSERT_TRUE(host_->ReadUntil("[game log] message: frame_end")) << "stopped after EOF";
    }
    host_->Process().Signal(signal);
    EXPECT_EQ(host_->Process().Wait(kLineTimeout), 0) << host_->Process().Stderr();
    EXPECT_EQ(StartingWith(Lines(host_->Process().Stdout()), "[game log] message: shutdown").size(),
              1u);
    host_.reset();
  }
}

}  // namespace
}  // namespace dashwatch::gamehost_test
