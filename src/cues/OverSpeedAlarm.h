#pragma once

#include <functional>
#include <string_view>

#include "AlarmChannel.h"

namespace dashwatch::cues {

// Starts the looping alarm when an over-speed episode begins and stops it when one ends.
class OverSpeedAlarm {
 public:
  // speedText and limitText are the Speed and Limit texts as this cycle left them;
  // speedOverChecked is asked afresh each time the step is about to call the alarm.
  void CheckOverSpeed(std::string_view speedText, std::string_view limitText,
                      const std::function<bool()>& speedOverChecked, AlarmChannel& alarm);
  bool OverSpeedLatched() const { return overSpeedLatched_; }

 private:
  bool overSpeedLatched_ = false;
};

}  // namespace dashwatch::cues
