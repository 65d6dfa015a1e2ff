#pragma once

#include "CueSink.h"

namespace dashwatch::cues {

// Cue 1 when a speed limit starts or drops, cue 2 when it rises or ends.
class LimitChangeCue {
 public:
  // The marker stored for "no limit".
  static constexpr int kNoLimit = 10000;
  static constexpr int kStartOrDropCue = 1;
  static constexpr int kRiseOrEndCue = 2;

  void CheckLimitChange(int limitValue, CueSink& cues);
  int LastLimit() const { return lastLimit_; }

 private:
  int lastLimit_ = 0;  // 0 only before the first check, which then counts it as a limit of 0
};

}  // namespace dashwatch::cues
