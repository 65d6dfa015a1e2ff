#pragma once

namespace dashwatch::sound {

// The one audio device of a run, shared by the cue player and the alarm: mixer channel 0
// plays cues, channel 1 the alarm, so both can sound at once. Without a device everything
// built on it stays silent and nothing fails.
//
// SDL_mixer keeps its state per process, so there is one AudioOutput at a time, and it
// outlives the players built on it (declare it before them).
class AudioOutput {
 public:
  static constexpr int kCueChannel = 0;
  static constexpr int kAlarmChannel = 1;

  AudioOutput();  // opens the device; failure leaves IsOpen() false
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace dashwatch::sound
