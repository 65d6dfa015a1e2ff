#pragma once

#include "cues/AlarmChannel.h"
#include "sound/AlarmSound.h"

namespace dashwatch::window {

// Hands the over-speed step's alarm calls to the window's alarm sound channel.
class AlarmSoundChannel final : public cues::AlarmChannel {
 public:
  explicit AlarmSoundChannel(sound::AlarmSound& alarmSound) : alarmSound_(alarmSound) {}

  void PlayLoop(int soundNumber) override { alarmSound_.PlayLoop(soundNumber); }
  void Stop(int soundNumber) override { alarmSound_.Stop(soundNumber); }

 private:
  sound::AlarmSound& alarmSound_;
};

}  // namespace dashwatch::window
