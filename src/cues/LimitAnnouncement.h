#pragma once

namespace dashwatch::cues {

// What is said aloud about the speed limit at one cycle.
enum class LimitAnnouncement {
  None,
  NewLimit,    // the limit of this cycle, as the window shows it
  LimitEnded,  // the road has no limit any more
};

// Words follow the limit cue: only at a cycle that sounded one, and then the new limit, or
// that the limit has ended. The first cycle's cue for "no limit" ends no limit anyone was
// told of, and a negative limit is not one to read out; both stay unsaid.
LimitAnnouncement AnnounceLimitChange(int lastLimit, int limitValue, bool cueSounded);

}  // namespace dashwatch::cues
