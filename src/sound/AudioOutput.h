#pragma once

#include <cstdint>

struct Mix_Chunk;

namespace dashwatch::sound {

// The audio device of a run, shared by the cue player and the alarm: mixer channel 0 plays
// cues, channel 1 the alarm, so both can sound at once. The device (and with it SDL's audio
// thread and the sound server's stream) exists only while something sounds: a player opens
// it when it starts a sound, and the program's thread closes it again once nothing sounds.
// Without a device everything built on it stays silent and nothing fails.
//
// SDL_mixer keeps its state per process, so there is one AudioOutput at a time, and it
// outlives the players built on it (declare it before them). Every call comes from the
// program's thread.
class AudioOutput {
 public:
  static constexpr int kCueChannel = 0;
  static constexpr int kAlarmChannel = 1;
  // How long the device goes on sounding after the mixer has handed it a sound's last
  // samples: its own buffers and the sound server's. Closing sooner would cut the sound off.
  static constexpr std::int64_t kTailMilliseconds = 200;

  // The format sounds are decoded into for the open device; it may differ from one opening
  // to the next (another device), so decoded sounds are matched against it.
  struct Format {
    int frequency = 0;
    std::uint16_t format = 0;
    int channels = 0;
    bool operator==(const Format&) const = default;
  };

  AudioOutput();  // readies SDL's audio; opens no device
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the device unless it is open; false when there is none to open.
  bool Open();
  // Closes the device when no channel plays and the last sound's tail has played out; true
  // when it is closed now. Cheap when it is closed already.
  bool CloseIfSilent();
  bool IsOpen() const { return open_; }
  // The open device's format; all zero while closed.
  Format CurrentFormat() const;

  // The mixer's channel calls, which do nothing while the device is closed (the mixer has no
  // channels then).
  bool Playing(int channel) const;
  bool Play(int channel, Mix_Chunk& chunk, int loops);
  void Halt(int channel);

 private:
  bool audioReady_ = false;  // SDL's audio subsystem
  bool open_ = false;
};

}  // namespace dashwatch::sound
