#include "cues/OverSpeedAlarm.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dashwatch::cues {
namespace {

class RecordingAlarm : public AlarmChannel {
 public:
  void PlayLoop(int soundNumber) override {
    calls.push_back("PlayLoop(" + std::to_string(soundNumber) + ")");
  }
  void Stop(int soundNumber) override {
    calls.push_back("Stop(" + std::to_string(soundNumber) + ")");
  }
  std::vector<std::string> calls;
};

const std::string kPlay = "PlayLoop(1)";
const std::string kStop = "Stop(1)";
const std::string kNothing;

struct Cycle {
  int speed;  // the cycle's speed and limit values (0: no limit)
  int limit;
  bool checked;
  std::string call;  // the alarm call expected, or nothing
  bool asked;        // whether the box was asked
  bool latchedAfter;
};

struct OverSpeedCase {
  std::string name;
  std::vector<Cycle> cycles;  // from a freshly created step
};

void PrintTo(const OverSpeedCase& c, std::ostream* out) {
  *out << c.name;
}

class OverSpeedAlarmTable : public testing::TestWithParam<OverSpeedCase> {};

TEST_P(OverSpeedAlarmTable, CallsAlarmAndLatches) {
  OverSpeedAlarm step;
  int number = 0;
  for (const Cycle& cycle : GetParam().cycles) {
    RecordingAlarm alarm;
    int asks = 0;
    const auto checked = [&] {
      ++asks;
      return cycle.checked;
    };
    step.CheckOverSpeed(cycle.speed, cycle.limit, checked, alarm);
    const std::vector<std::string> expected =
        cycle.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{cycle.call};
    const std::string where = "cycle " + std::to_string(number) + ": " +
                              std::to_string(cycle.speed) + " / " + std::to_string(cycle.limit);
    EXPECT_EQ(alarm.calls, expected) << where;
    EXPECT_EQ(asks, cycle.asked ? 1 : 0) << where;
    EXPECT_EQ(step.OverSpeedLatched(), cycle.latchedAfter) << where;
    ++number;
  }
}

// Each state-machine row reached from a fresh step; "over" at limit 60 means 63 or more.
INSTANTIATE_TEST_SUITE_P(
    StateMachine, OverSpeedAlarmTable,
    testing::Values(
        OverSpeedCase{
            "IdleNoLimit",
            {{70, 0, true, kNothing, false, false}, {70, 0, false, kNothing, false, false}}},
        OverSpeedCase{"LatchedNoLimitChecked",
                      {{70, 60, true, kPlay, true, true},
                       {70, 0, true, kStop, true, false},
                       {70, 0, true, kNothing, false, false}}},
        OverSpeedCase{"LatchedNoLimitUnchecked",
                      {{70, 60, true, kPlay, true, true}, {70, 0, false, kNothing, true, false}}},
        OverSpeedCase{"WithinChecked",
                      {{62, 60, true, kStop, true, false}, {62, 60, true, kStop, true, false}}},
        OverSpeedCase{"LatchedThenWithinChecked",
                      {{63, 60, true, kPlay, true, true}, {60, 60, true, kStop, true, false}}},
        OverSpeedCase{"WithinUnchecked",
                      {{62, 60, false, kNothing, true, false},
                       {63, 60, false, kNothing, true, true},
                       {62, 60, false, kNothing, true, false}}},
        OverSpeedCase{"OverChecked", {{63, 60, true, kPlay, true, true}}},
        OverSpeedCase{"OverUnchecked", {{63, 60, false, kNothing, true, true}}},
        OverSpeedCase{"LatchedOverEither",
                      {{63, 60, true, kPlay, true, true},
                       {99, 60, true, kNothing, false, true},
                       {99, 60, false, kNothing, false, true}}}),
    [](const testing::TestParamInfo<OverSpeedCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Episodes, OverSpeedAlarmTable,
    testing::Values(
        OverSpeedCase{"FiveCycles6163646263",
                      {{61, 60, true, kStop, true, false},
                       {63, 60, true, kPlay, true, true},
                       {64, 60, true, kNothing, false, true},
                       {62, 60, true, kStop, true, false},
                       {63, 60, true, kPlay, true, true}}},
        OverSpeedCase{"LimitDisappearsWhileOver",
                      {{70, 60, true, kPlay, true, true},
                       {70, 0, true, kStop, true, false},
                       {70, 0, true, kNothing, false, false},
                       {70, 60, true, kPlay, true, true}}},
        // Checking the box mid-episode starts nothing; the next episode does.
        OverSpeedCase{"CheckedMidEpisode",
                      {{70, 60, false, kNothing, true, true},
                       {70, 60, true, kNothing, false, true},
                       {55, 60, true, kStop, true, false},
                       {70, 60, true, kPlay, true, true}}},
        // Unchecking mid-alarm: the episode ends without Stop, the next one plays again
        // onto the still-looping alarm, and a checked within-limit cycle finally stops it.
        OverSpeedCase{"UncheckedMidAlarm",
                      {{70, 60, true, kPlay, true, true},
                       {55, 60, false, kNothing, true, false},
                       {55, 60, false, kNothing, true, false},
                       {70, 60, true, kPlay, true, true},
                       {55, 60, true, kStop, true, false}}},
        OverSpeedCase{"UncheckedWhenLimitEnds",
                      {{70, 60, true, kPlay, true, true},
                       {70, 0, false, kNothing, true, false},
                       {70, 60, true, kPlay, true, true}}},
        // Negative and extreme limits: the limit + 2 must not wrap.
        OverSpeedCase{"NegativeLimit",
                      {{0, -5, true, kPlay, true, true}, {0, -2, true, kStop, true, false}}},
        OverSpeedCase{"ExtremeLimits",
                      {{999, 2147483647, true, kStop, true, false},
                       {999, 2147483646, true, kStop, true, false},
                       {0, -2147483647 - 1, true, kPlay, true, true}}}),
    [](const testing::TestParamInfo<OverSpeedCase>& info) { return info.param.name; });

// Outside the cycle the alarm stops whatever the box says: unticking keeps the episode, so the
// box ticked again starts nothing; abandoning ends it, so the next over-speed cycle plays.
TEST(OverSpeedAlarm, SilencedOutsideTheCycleWhateverTheBox) {
  OverSpeedAlarm step;
  RecordingAlarm alarm;
  const auto checked = [] { return true; };
  step.CheckOverSpeed(70, 60, checked, alarm);
  step.SilenceAlarm(alarm);
  EXPECT_TRUE(step.OverSpeedLatched());
  step.CheckOverSpeed(70, 60, checked, alarm);
  step.AbandonEpisode(alarm);
  EXPECT_FALSE(step.OverSpeedLatched());
  step.CheckOverSpeed(70, 60, checked, alarm);
  EXPECT_EQ(alarm.calls, (std::vector<std::string>{kPlay, kStop, kStop, kPlay}));
}

}  // namespace
}  // namespace dashwatch::cues
