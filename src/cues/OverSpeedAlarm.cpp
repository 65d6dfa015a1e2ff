#include "OverSpeedAlarm.h"

namespace dashwatch::cues {

AlarmCommand OverSpeedAlarm::CheckOverSpeed(std::int32_t speedValue, std::int32_t limitValue,
                                            bool alarmChosen) {
  // The same judgement as reading back the Speed and Limit texts ("%3d", or "---" for 0)
  // would give, without the texts, which may be in another unit.
  if (limitValue == 0) {
    // No limit shown: only an episode that is going on ends.
    return overSpeedLatched_ ? EndEpisode(alarmChosen) : AlarmCommand::None;
  }
  // 64-bit, so that a limit near the top of the 32-bit range does not wrap round.
  const bool over = std::int64_t{speedValue} > std::int64_t{limitValue} + kToleranceKmh;
  if (!over) {
    // Stopped in every such cycle while the alarm is chosen, so that an alarm left looping
    // by an episode that ended while it was not chosen is silenced here.
    return EndEpisode(alarmChosen);
  }
  if (overSpeedLatched_) return AlarmCommand::None;
  overSpeedLatched_ = true;
  return alarmChosen ? AlarmCommand::Start : AlarmCommand::None;
}

AlarmCommand OverSpeedAlarm::EndEpisode(bool alarmChosen) {
  overSpeedLatched_ = false;
  return alarmChosen ? AlarmCommand::Stop : AlarmCommand::None;
}

AlarmCommand OverSpeedAlarm::AbandonEpisode() {
  overSpeedLatched_ = false;
  return AlarmCommand::Stop;
}

}  // namespace dashwatch::cues
