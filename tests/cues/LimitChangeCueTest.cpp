#include "cues/LimitChangeCue.h"

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace dashwatch::cues {
namespace {

// The plan's cues by their numbers, 1 and 2.
std::vector<int> CueNumbers(const LimitChangePlan& plan) {
  std::vector<int> numbers;
  for (const LimitCue cue : plan.cues) numbers.push_back(static_cast<int>(cue));
  return numbers;
}

constexpr int kNone = LimitChangeCue::kNoLimit;

struct Cycle {
  int limit;
  std::vector<int> cues;
  int lastAfter;
};

struct LimitCase {
  std::string name;
  std::vector<Cycle> cycles;  // from a freshly created step
};

void PrintTo(const LimitCase& c, std::ostream* out) {
  *out << c.name;
}

class LimitChangeCueTable : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitChangeCueTable, RequestsCuesAndStoresLimit) {
  LimitChangeCue step;
  int number = 0;
  for (const Cycle& cycle : GetParam().cycles) {
    EXPECT_EQ(CueNumbers(step.CheckLimitChange(cycle.limit)), cycle.cues)
        << "cycle " << number << ", limit " << cycle.limit;
    EXPECT_EQ(step.LastLimit(), cycle.lastAfter) << "cycle " << number;
    ++number;
  }
}

// The transition table, each row reached from a fresh step (whose first cycle meets 0);
// then the road-level sequences.
INSTANTIATE_TEST_SUITE_P(
    Transitions, LimitChangeCueTable,
    testing::Values(
        // First cycle: LastLimit 0 counts as a limit of 0.
        LimitCase{"FirstNoLimit", {{0, {2}, kNone}}}, LimitCase{"FirstLimit", {{60, {2}, 60}}},
        LimitCase{"FirstLimitAboveMarker", {{20000, {2}, 20000}}},
        LimitCase{"FirstMaxLimit", {{INT_MAX, {2}, INT_MAX}}},
        LimitCase{"FirstNegative", {{-5, {1}, -5}}},
        LimitCase{"FirstMinLimit", {{INT_MIN, {1}, INT_MIN}}},
        // After no limit.
        LimitCase{"NoneThenNone", {{0, {2}, kNone}, {0, {}, kNone}}},
        LimitCase{"NoneThenLimit", {{0, {2}, kNone}, {60, {1}, 60}}},
        LimitCase{"NoneThenOne", {{0, {2}, kNone}, {1, {1}, 1}}},
        LimitCase{"NoneThenMarkerValue", {{0, {2}, kNone}, {10000, {1}, kNone}}},
        LimitCase{"NoneThenAboveMarker", {{0, {2}, kNone}, {10001, {1, 2}, 10001}}},
        LimitCase{"NoneThenMaxLimit", {{0, {2}, kNone}, {INT_MAX, {1, 2}, INT_MAX}}},
        LimitCase{"NoneThenNegative", {{0, {2}, kNone}, {-5, {}, -5}}},
        LimitCase{"NoneThenMinLimit", {{0, {2}, kNone}, {INT_MIN, {}, INT_MIN}}},
        // After a limit.
        LimitCase{"LimitEnds", {{60, {2}, 60}, {0, {2}, kNone}}},
        LimitCase{"LimitSame", {{60, {2}, 60}, {60, {}, 60}, {60, {}, 60}}},
        LimitCase{"LimitDrops", {{80, {2}, 80}, {60, {1}, 60}}},
        LimitCase{"LimitRises", {{60, {2}, 60}, {80, {2}, 80}}},
        LimitCase{"LimitToNegative", {{60, {2}, 60}, {-5, {1}, -5}}},
        LimitCase{"LimitToMarkerValue", {{60, {2}, 60}, {10000, {2}, kNone}}},
        LimitCase{"AboveMarkerDropsToMarkerValue", {{20000, {2}, 20000}, {10000, {1}, kNone}}},
        LimitCase{"AboveMarkerEnds", {{20000, {2}, 20000}, {0, {2}, kNone}}},
        LimitCase{"NegativeEnds", {{-5, {1}, -5}, {0, {2}, kNone}}},
        LimitCase{"NegativeSame", {{-5, {1}, -5}, {-5, {}, -5}}},
        LimitCase{"NegativeDrops", {{-5, {1}, -5}, {-10, {1}, -10}}},
        LimitCase{"NegativeToLimit", {{-5, {1}, -5}, {60, {2}, 60}}},
        LimitCase{"MinToMax", {{INT_MIN, {1}, INT_MIN}, {INT_MAX, {2}, INT_MAX}}},
        LimitCase{"MaxToMin", {{INT_MAX, {2}, INT_MAX}, {INT_MIN, {1}, INT_MIN}}},
        // Sequences.
        LimitCase{"MarkerValueHeldCuesEveryCycle",
                  {{0, {2}, kNone}, {10000, {1}, kNone}, {10000, {1}, kNone}, {10000, {1}, kNone}}},
        LimitCase{"NegativeAfterNoLimitThenEnds", {{0, {2}, kNone}, {-5, {}, -5}, {0, {2}, kNone}}},
        LimitCase{"RoadDrive",
                  {{0, {2}, kNone},
                   {60, {1}, 60},
                   {60, {}, 60},
                   {80, {2}, 80},
                   {50, {1}, 50},
                   {0, {2}, kNone},
                   {0, {}, kNone},
                   {90, {1}, 90}}}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dashwatch::cues
