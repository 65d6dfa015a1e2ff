#include "LimitAnnouncement.h"

namespace dashwatch::cues {

LimitAnnouncement AnnounceLimitChange(int lastLimit, int limitValue, bool cueSounded) {
  if (!cueSounded) return LimitAnnouncement::None;
  if (limitValue > 0) return LimitAnnouncement::NewLimit;
  // lastLimit is 0 only before the first check.
  if (limitValue == 0 && lastLimit != 0) return LimitAnnouncement::LimitEnded;
  return LimitAnnouncement::None;
}

}  // namespace dashwatch::cues
