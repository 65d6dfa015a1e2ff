// The game's rules as the host keeps them, tried by plugins of the tests' own.
#include <gtest/gtest.h>

#include <map>

#include "GameHostRun.h"

namespace dashwatch::gamehost_test {
namespace {

// "probe CASE RESULT" lines of the rule probe.
std::map<std::string, std::string> ProbeResults(const std::vector<std::string>& logged) {
  std::map<std::string, std::string> results;
  for (const std::string& line : StartingWith(logged, "probe ")) {
    const auto space = line.rfind(' ');
    results[line.substr(6, space - 6)] = line.substr(space + 1);
  }
  return results;
}

TEST(HostRules, AnswerEachRegistrationAsTheGameDoes) {
  // From the SDK's documentation of the registration functions (scssdk_telemetry_event.h,
  // scssdk_telemetry_channel.h) and its channels' types and conversions.
  const std::map<std::string, std::string> expected{
      {"event-first", "ok"},
      {"event-twice", "already_registered"},
      {"event-unknown", "unsupported"},
      {"event-null-callback", "invalid_parameter"},
      {"event-gameplay", "ok"},
      {"unregister-event-not-registered", "not_found"},
      {"channel-first", "ok"},
      {"channel-twice", "already_registered"},
      {"channel-other-type", "ok"},
      {"channel-unknown", "not_found"},
      {"channel-float-as-bool", "unsupported_type"},
      {"channel-float-as-fvector", "unsupported_type"},
      {"channel-s32-as-u64", "unsupported_type"},
      {"channel-s32-as-s64", "unsupported_type"},
      {"channel-u32-as-u64", "ok"},
      {"channel-u32-as-s32", "unsupported_type"},
      {"channel-placement-as-euler", "ok"},
      {"channel-placement-as-dvector", "ok"},
      {"channel-placement-as-fplacement", "ok"},
      {"channel-placement-as-string", "unsupported_type"},
      {"channel-index-on-plain", "not_found"},
      {"channel-trailer-0", "ok"},
      {"channel-trailer-9", "ok"},
      {"channel-trailer-10", "not_found"},
      {"channel-null-name", "invalid_parameter"},
      {"channel-null-callback", "invalid_parameter"},
      {"unregister-channel-not-registered", "not_found"},
      {"unregister-channel", "ok"},
      {"unregister-channel-again", "not_found"},
      // In the first frame_start callback.
      {"register-channel-in-event", "ok"},
      {"register-own-event-in-its-callback", "not_now"},
      {"register-other-event-in-event", "ok"},
      {"unregister-event-in-event", "ok"},
      // In the first truck.speed callback.
      {"register-in-channel-callback", "not_now"},
      {"unregister-in-channel-callback", "not_now"},
      {"register-event-in-channel-callback", "not_now"},
      // In shutdown.
      {"register-in-shutdown", "not_now"},
      {"unregister-in-shutdown", "ok"},
  };
  const auto run = RunHost("rule_probe", {"--frames", "3", "--fps", "200"});
  EXPECT_EQ(run.exitCode, 0) << run.err;  // wrong calls, but on the game's thread in a call
  EXPECT_EQ(ProbeResults(Logged(Lines(run.out))), expected) << run.out;
}

TEST(HostRules, GameplayEventsNeedApi101) {
  const auto run = RunHost("rule_probe", {"--api", "1.00", "--frames", "1"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ProbeResults(Logged(Lines(run.out)))["event-gameplay"], "unsupported") << run.out;
}

TEST(HostRules, CallsFromAThreadOfThePluginsOwnAreRefusedAndReported) {
  const auto run = RunHost("foreign_thread", {"--frames", "40", "--fps", "200"});
  EXPECT_EQ(run.exitCode, 3);
  const auto logged = Logged(Lines(run.out));
  EXPECT_EQ(StartingWith(logged, "thread register "),
            std::vector<std::string>{"thread register not_now"})
      << run.out;
  EXPECT_NE(run.err.find("RULE BROKEN: the plugin called register_for_channel from a thread of "
                         "its own"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("RULE BROKEN: the plugin called log from a thread of its own: logged "
                         "from a thread of the plugin's own"),
            std::string::npos)
      << run.err;
  // The message from the wrong thread never reaches the game's log.
  EXPECT_EQ(run.out.find("logged from a thread"), std::string::npos) << run.out;
}

TEST(HostRules, StringsLiveOnlyDuringTheCall) {
  const auto run = RunHost("kept_strings", {"--frames", "4", "--fps", "200"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto kept = StartingWith(Logged(Lines(run.out)), "kept ");
  ASSERT_EQ(kept.size(), 4u) << run.out;
  const std::map<std::string, std::string> firsts{{"game_id", "eut2"},
                                                  {"configuration_id", "truck"},
                                                  {"attribute", "Scania"},
                                                  {"channel_name", "truck.speed"}};
  for (const std::string& line : kept) {
    SCOPED_TRACE(line);
    const auto what = line.substr(5, line.find(' ', 5) - 5);
    const auto first = line.find(" first=") + 7;
    const auto later = line.find(" later=");
    EXPECT_EQ(line.substr(first, later - first), firsts.at(what));
    const std::string read = line.substr(later + 7);
    EXPECT_EQ(read.find_first_not_of('X'), std::string::npos) << "still readable: " << read;
  }
}

}  // namespace
}  // namespace dashwatch::gamehost_test
