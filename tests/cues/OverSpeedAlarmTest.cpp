#include "cues/OverSpeedAlarm.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dashwatch::cues {
namespace {

constexpr AlarmCommand kPlay = AlarmCommand::Start;
constexpr AlarmCommand kStop = AlarmCommand::Stop;
constexpr AlarmCommand kNothing = AlarmCommand::None;

struct Cycle {
  int speed;  // the cycle's speed and limit values (0: no limit)
  int limit;
  bool checked;
  AlarmCommand call;  // the alarm command expected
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
    const AlarmCommand command = step.CheckOverSpeed(cycle.speed, cycle.limit, cycle.checked);
    const std::string where = "cycle " + std::to_string(number) + ": " +
                              std::to_string(cycle.speed) + " / " + std::to_string(cycle.limit);
    EXPECT_EQ(command, cycle.call) << where;
    EXPECT_EQ(step.OverSpeedLatched(), cycle.latchedAfter) << where;
    ++number;
  }
}

// Each state-machine row reached from a fresh step; "over" at limit 60 means 63 or more.
INSTANTIATE_TEST_SUITE_P(
    StateMachine, OverSpeedAlarmTable,
    testing::Values(OverSpeedCase{"IdleNoLimit",
                                  {{70, 0, true, kNothing, false},
                                   {70, 0, false, kNothing, false}}},
                    OverSpeedCase{"LatchedNoLimitChecked",
                                  {{70, 60, true, kPlay, true},
                                   {70, 0, true, kStop, false},
                                   {70, 0, true, kNothing, false}}},
                    OverSpeedCase{"LatchedNoLimitUnchecked",
                                  {{70, 60, true, kPlay, true}, {70, 0, false, kNothing, false}}},
                    OverSpeedCase{"WithinChecked",
                                  {{62, 60, true, kStop, false}, {62, 60, true, kStop, false}}},
                    OverSpeedCase{"LatchedThenWithinChecked",
                                  {{63, 60, true, kPlay, true}, {60, 60, true, kStop, false}}},
                    OverSpeedCase{"WithinUnchecked",
                                  {{62, 60, false, kNothing, false},
                                   {63, 60, false, kNothing, true},
                                   {62, 60, false, kNothing, false}}},
                    OverSpeedCase{"OverChecked", {{63, 60, true, kPlay, true}}},
                    OverSpeedCase{"OverUnchecked", {{63, 60, false, kNothing, true}}},
                    OverSpeedCase{"LatchedOverEither",
                                  {{63, 60, true, kPlay, true},
                                   {99, 60, true, kNothing, true},
                                   {99, 60, false, kNothing, true}}}),
    [](const testing::TestParamInfo<OverSpeedCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Episodes, OverSpeedAlarmTable,
    testing::Values(
        OverSpeedCase{"FiveCycles6163646263",
                      {{61, 60, true, kStop, false},
                       {63, 60, true, kPlay, true},
                       {64, 60, true, kNothing, true},
                       {62, 60, true, kStop, false},
                       {63, 60, true, kPlay, true}}},
        OverSpeedCase{"LimitDisappearsWhileOver",
                      {{70, 60, true, kPlay, true},
                       {70, 0, true, kStop, false},
                       {70, 0, true, kNothing, false},
                       {70, 60, true, kPlay, true}}},
        // Checking the box mid-episode starts nothing; the next episode does.
        OverSpeedCase{"CheckedMidEpisode",
                      {{70, 60, false, kNothing, true},
                       {70, 60, true, kNothing, true},
                       {55, 60, true, kStop, false},
                       {70, 60, true, kPlay, true}}},
        // Unchecking mid-alarm: the episode ends without Stop, the next one plays again
        // onto the still-looping alarm, and a checked within-limit cycle finally stops it.
        OverSpeedCase{"UncheckedMidAlarm",
                      {{70, 60, true, kPlay, true},
                       {55, 60, false, kNothing, false},
                       {55, 60, false, kNothing, false},
                       {70, 60, true, kPlay, true},
                       {55, 60, true, kStop, false}}},
        OverSpeedCase{"UncheckedWhenLimitEnds",
                      {{70, 60, true, kPlay, true},
                       {70, 0, false, kNothing, false},
                       {70, 60, true, kPlay, true}}},
        // Negative and extreme limits: the limit + 2 must not wrap.
        OverSpeedCase{"NegativeLimit", {{0, -5, true, kPlay, true}, {0, -2, true, kStop, false}}},
        OverSpeedCase{"ExtremeLimits",
                      {{999, 2147483647, true, kStop, false},
                       {999, 2147483646, true, kStop, false},
                       {0, -2147483647 - 1, true, kPlay, true}}}),
    [](const testing::TestParamInfo<OverSpeedCase>& info) { return info.param.name; });

// Outside the cycle the alarm stops whatever the box says: unticking keeps the episode, so the
// box ticked again starts nothing; abandoning ends it, so the next over-speed cycle plays.
TEST(OverSpeedAlarm, SilencedOutsideTheCycleWhateverTheBox) {
  OverSpeedAlarm step;
  std::vector<AlarmCommand> commands;
  commands.push_back(step.CheckOverSpeed(70, 60, true));
  commands.push_back(OverSpeedAlarm::SilenceAlarm());
  EXPECT_TRUE(step.OverSpeedLatched());
  commands.push_back(step.CheckOverSpeed(70, 60, true));
  commands.push_back(step.AbandonEpisode());
  EXPECT_FALSE(step.OverSpeedLatched());
  commands.push_back(step.CheckOverSpeed(70, 60, true));
  EXPECT_EQ(commands, (std::vector<AlarmCommand>{kPlay, kStop, kNothing, kStop, kPlay}));
}

}  // namespace
}  // namespace dashwatch::cues
