#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "AlarmChannel.h"

namespace dashwatch::cues {

// Starts the looping alarm when an over-speed episode begins and stops it when one ends.
class OverSpeedAlarm {
 public:
  // The alarm is sound 1 of the channel.
  static constexpr int kAlarmSoundNumber = 1;
  // Over speed means more than this many km/h above the limit.
  static constexpr int kToleranceKmh = 2;

  // speedValue and limitValue are this cycle's speed and limit in whole km/h as the readouts
  // made them, whatever unit the window shows (a limit of 0 is no limit shown);
  // speedOverChecked is asked afresh each time the step is about to call the alarm.
  void CheckOverSpeed(std::int32_t speedValue, std::int32_t limitValue,
                      const std::function<bool()>& speedOverChecked, AlarmChannel& alarm);
  bool OverSpeedLatched() const { return overSpeedLatched_; }

  // Outside the cycle, whatever the box says. The user unticked the box: the alarm falls
  // silent at once, and the episode goes on, so ticking it again starts nothing until the
  // next episode.
  void SilenceAlarm(AlarmChannel& alarm);
  // Polling stopped, or no document read for kSilentAfterNoDocument: nothing tells any more
  // that the truck is over speed. The episode ends and the alarm falls silent; the next
  // cycle decides afresh.
  void AbandonEpisode(AlarmChannel& alarm);

  // How long the alarm may go on sounding without a document that says so.
  static constexpr std::chrono::milliseconds kSilentAfterNoDocument{1000};

 private:
  // Clears the flag and, if the box is checked, stops the alarm.
  void EndEpisode(const std::function<bool()>& speedOverChecked, AlarmChannel& alarm);

  bool overSpeedLatched_ = false;
};

}  // namespace dashwatch::cues
