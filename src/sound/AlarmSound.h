#pragma once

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

  void Open(void* nativeWindowHandle);
  void Load(const std::string& path, int soundNumber);
  void PlayLoop(int soundNumber, int second, int third);
  void Stop(int soundNumber);
  void Close();

 private:
  struct Impl;
  Impl* impl_ = nullptr;
  AudioOutput& output_;
};

}  // namespace dashwatch::sound
