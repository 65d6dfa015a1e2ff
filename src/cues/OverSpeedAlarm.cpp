#include "OverSpeedAlarm.h"

namespace dashwatch::cues {

void OverSpeedAlarm::CheckOverSpeed(std::int32_t speedValue, std::int32_t limitValue,
                                    const std::function<bool()>& speedOverChecked,
                                    AlarmChannel& alarm) {
  // The same judgement as reading back the Speed and Limit texts ("%3d", or "---" for 0)
  // would give, without the texts, which may be in another unit.
  if (limitValue == 0) {
    // No limit shown: only an episode that is going on ends.
    if (overSpeedLatched_) {
      EndEpisode(speedOverChecked, alarm);
    }
    return;
  }
  // 64-bit, so that a limit near the top of the 32-bit range does not wrap round.
  const bool over = std::int64_t{speedValue} > std::int64_t{limitValue} + kToleranceKmh;
  if (!over) {
    // Stopped in every such cycle while the box is checked, so that an alarm left looping
    // by an episode that ended with the box unchecked is silenced here.
    EndEpisode(speedOverChecked, alarm);
    return;
  }
  if (!overSpeedLatched_) {
    overSpeedLatched_ = true;
    if (speedOverChecked()) {
      alarm.PlayLoop(kAlarmSoundNumber);
    }
  }
}

void OverSpeedAlarm::EndEpisode(const std::function<bool()>& speedOverChecked,
                                AlarmChannel& alarm) {
  overSpeedLatched_ = false;
  if (speedOverChecked()) {
    alarm.Stop(kAlarmSoundNumber);
  }
}

void OverSpeedAlarm::SilenceAlarm(AlarmChannel& alarm) {
  alarm.Stop(kAlarmSoundNumber);
}

void OverSpeedAlarm::AbandonEpisode(AlarmChannel& alarm) {
  overSpeedLatched_ = false;
  alarm.Stop(kAlarmSoundNumber);
}

}  // namespace dashwatch::cues
