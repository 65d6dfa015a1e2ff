// What is said over sequences of limits, as the real limit-change step plans it: the cue of a
// cycle, then the rule.
#include "cues/LimitAnnouncement.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cues/LimitChangeCue.h"

namespace dashwatch::cues {
namespace {

// One word per cycle: "-" for nothing said, "end" for the end, else the limit.
std::vector<std::string> Said(const std::vector<int>& limits) {
  LimitChangeCue step;
  std::vector<std::string> said;
  for (const int limit : limits) {
    switch (step.CheckLimitChange(limit).announcement) {
      case LimitAnnouncement::None:
        said.push_back("-");
        break;
      case LimitAnnouncement::NewLimit:
        said.push_back(std::to_string(limit));
        break;
      case LimitAnnouncement::LimitEnded:
        said.push_back("end");
        break;
    }
  }
  return said;
}

TEST(LimitAnnouncement, EveryCueOfANewLimitOrItsEndIsFollowedByWords) {
  struct Case {
    std::vector<int> limits;
    std::vector<std::string> said;
  };
  const std::vector<Case> cases = {
      // The first cycle without a limit sounds cue 2, yet no limit ended.
      {{0, 80, 80, 60, 0, 0}, {"-", "80", "-", "60", "end", "-"}},
      {{90, 90, 100, 0, 50}, {"90", "-", "100", "end", "50"}},
      // Quick changes are each said; the voice keeps only the newest still waiting.
      {{80, 60, 80}, {"80", "60", "80"}},
      // A negative limit sounds a drop, yet there is no number to read out.
      {{80, -5, 0}, {"80", "-", "end"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Said(c.limits), c.said);
  }
}

}  // namespace
}  // namespace dashwatch::cues
