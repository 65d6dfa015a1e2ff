#pragma once

#include <chrono>
#include <cstdint>

namespace dashwatch::cues {

// What the alarm channel is to do.
enum class AlarmCommand { None, Start, Stop };

// Starts the looping alarm when an over-speed episode begins and stops it when one ends.
class OverSpeedAlarm {
 public:
  // Over speed means more than this many km/h above the limit.
  static constexpr int kToleranceKmh = 2;
  // How long the alarm may go on sounding without a document that says so.
  static constexpr std::chrono::milliseconds kSilentAfterNoDocument{1000};

  // speedValue and limitValue are this cycle's speed and limit in whole km/h as the readouts
  // made them, whatever unit the window shows (a limit of 0 is no limit shown);
  // alarmChosen is whether the user wants the alarm heard.
  AlarmCommand CheckOverSpeed(std::int32_t speedValue, std::int32_t limitValue, bool alarmChosen);
  bool OverSpeedLatched() const { return overSpeedLatched_; }

  // Outside the cycle, whatever the choice. The user switched the alarm off: it falls silent
  // at once, and the episode goes on, so switching it on again starts nothing until the
  // next episode.
  static AlarmCommand SilenceAlarm() { return AlarmCommand::Stop; }
  // Polling stopped, or no document read for kSilentAfterNoDocument: nothing tells any more
  // that the truck is over speed. The episode ends and the alarm falls silent; the next
  // cycle decides afresh.
  AlarmCommand AbandonEpisode();

 private:
  // Clears the flag and, if the alarm is chosen, stops it.
  AlarmCommand EndEpisode(bool alarmChosen);

  bool overSpeedLatched_ = false;
};

}  // namespace dashwatch::cues
