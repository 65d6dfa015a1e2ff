#pragma once

#include <functional>
#include <string_view>

#include "AlarmChannel.h"

namespace dashwatch::cues {

// Starts the looping alarm when an over-speed episode begins and stops it when one ends.
class OverSpeedAlarm {
 public:
  // The alarm is sound 1 of the channel; PlayLoop's other two arguments are passed as given.
  static constexpr int kAlarmSoundNumber = 1;
  static constexpr int kPlayLoopSecond = 0;
  static constexpr int kPlayLoopThird = 1;
  // Over speed means more than this many km/h above the limit.
  static constexpr int kToleranceKmh = 2;

  // speedText and limitText are the Speed and Limit texts as this cycle left them;
  // speedOverChecked is asked afresh each time the step is about to call the alarm.
  // A limit text that contains "---" or is not a decimal integer counts as no limit shown;
  // a speed text that is not a decimal integer counts as not over speed.
  void CheckOverSpeed(std::string_view speedText, std::string_view limitText,
                      const std::function<bool()>& speedOverChecked, AlarmChannel& alarm);
  bool OverSpeedLatched() const { return overSpeedLatched_; }

 private:
  // Clears the flag and, if the box is checked, stops the alarm.
  void EndEpisode(const std::function<bool()>& speedOverChecked, AlarmChannel& alarm);

  bool overSpeedLatched_ = false;
};

}  // namespace dashwatch::cues
