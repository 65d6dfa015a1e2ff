#pragma once

namespace dashwatch::cues {

// The looping alarm as the over-speed step drives it.
class AlarmChannel {
 public:
  virtual ~AlarmChannel() = default;
  virtual void PlayLoop(int soundNumber) = 0;
  virtual void Stop(int soundNumber) = 0;
};

}  // namespace dashwatch::cues
