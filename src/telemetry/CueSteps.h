#pragma once

#include "TripReadings.h"

namespace dashwatch::telemetry {

// The driving-cue steps that a poll cycle runs between and after its reads; the window
// supplies them.
class CueSteps {
 public:
  virtual ~CueSteps() = default;
  // Right after the truck was read; the step reads the placement the cycle just set.
  virtual void UpdateGradient(int speedValue) = 0;
  // Right after the speed limit was shown.
  virtual void CheckLimitChange(int limitValue) = 0;
  // With the cycle's speed and limit values (whole km/h; a limit of 0 is none), the
  // numbers behind the Speed and Limit texts whatever unit they are shown in.
  virtual void CheckOverSpeed(int speedValue, int limitValue) = 0;
  // Last, after every cue of the speed limit: the co-driver's readings of this cycle.
  virtual void FollowTrip(const TripReadings& /*trip*/) {}
};

}  // namespace dashwatch::telemetry
