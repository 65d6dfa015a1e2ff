#include "LimitChangeCue.h"

namespace dashwatch::cues {

LimitChangePlan LimitChangeCue::CheckLimitChange(int limitValue) {
  const int last = lastLimit_;
  LimitChangePlan plan;
  // After "no limit" any positive limit is a start, even one above the marker itself;
  // a negative one is not. Otherwise only a drop to another limit counts.
  const bool startOrDrop = last == kNoLimit ? limitValue > 0 : limitValue != 0 && limitValue < last;
  if (startOrDrop) {
    plan.cues.push_back(LimitCue::StartOrDrop);
  }
  // Independent of the first test: after "no limit" a limit above 10000 also counts as a rise.
  const bool riseOrEnd = limitValue > last || (last != kNoLimit && limitValue == 0);
  if (riseOrEnd) {
    plan.cues.push_back(LimitCue::RiseOrEnd);
  }
  lastLimit_ = limitValue != 0 ? limitValue : kNoLimit;
  plan.announcement = AnnounceLimitChange(last, limitValue, !plan.cues.empty());
  return plan;
}

}  // namespace dashwatch::cues
