#include "LimitChangeCue.h"

namespace dashwatch::cues {

void LimitChangeCue::CheckLimitChange(int limitValue, CueSink& cues) {
  const int last = lastLimit_;
  // After "no limit" any positive limit is a start, even one above the marker itself;
  // a negative one is not. Otherwise only a drop to another limit counts.
  const bool startOrDrop = last == kNoLimit ? limitValue > 0 : limitValue != 0 && limitValue < last;
  if (startOrDrop) {
    cues.PlayCue(kStartOrDropCue);
  }
  // Independent of the first test: after "no limit" a limit above 10000 also counts as a rise.
  const bool riseOrEnd = limitValue > last || (last != kNoLimit && limitValue == 0);
  if (riseOrEnd) {
    cues.PlayCue(kRiseOrEndCue);
  }
  lastLimit_ = limitValue != 0 ? limitValue : kNoLimit;
}

}  // namespace dashwatch::cues
