#pragma once

#include <vector>

#include "LimitAnnouncement.h"

namespace dashwatch::cues {

// The cue a change of the speed limit calls for.
enum class LimitCue { StartOrDrop = 1, RiseOrEnd = 2 };

// What one cycle's limit calls for: the cues in the order to play them (when both, the
// second cuts off the first) and what is then said.
struct LimitChangePlan {
  std::vector<LimitCue> cues;
  LimitAnnouncement announcement = LimitAnnouncement::None;

  bool operator==(const LimitChangePlan&) const = default;
};

// Cue 1 when a speed limit starts or drops, cue 2 when it rises or ends.
class LimitChangeCue {
 public:
  // The marker stored for "no limit".
  static constexpr int kNoLimit = 10000;

  LimitChangePlan CheckLimitChange(int limitValue);
  int LastLimit() const { return lastLimit_; }

 private:
  int lastLimit_ = 0;  // 0 only before the first check, which then counts it as a limit of 0
};

}  // namespace dashwatch::cues
