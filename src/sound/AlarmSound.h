#pragma once

#include <memory>
#include <string>

#include "AudioOutput.h"

namespace dashwatch::sound {

// The over-speed alarm's channel: one sound loaded at start-up, looped and stopped on
// request. Every call is harmless in every state, including after a failed Open or Load.
class AlarmSound {
 public:
  explicit AlarmSound(AudioOutput& output);
  ~AlarmSound();
  AlarmSound(const AlarmSound&) = delete;
  AlarmSound& operator=(const AlarmSound&) = delete;

  // Ready to play when the audio device is open. The window handle is accepted for the
  // caller's sake; the shared device needs none.
  void Open(void* nativeWindowHandle);
  // Holds the WAV file at `path` as sound `soundNumber`; a file that cannot be loaded
  // leaves the channel silent.
  void Load(const std::string& path, int soundNumber);
  // Starts the sound repeating; while it already repeats it just goes on. `second` and
  // `third` are accepted and select nothing.
  void PlayLoop(int soundNumber, int second, int third);
  void Stop(int soundNumber);
  // Stops the sound and lets it go; every later call does nothing.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  AudioOutput& output_;
};

}  // namespace dashwatch::sound
