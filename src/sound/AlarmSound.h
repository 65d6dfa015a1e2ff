#pragma once

#include <memory>
#include <string>

#include "AudioOutput.h"

namespace dashwatch::sound {

// The over-speed alarm's channel: one sound loaded at start-up, looped and stopped on
// request. Every call is harmless in every state, including after a failed Load or without
// a device.
class AlarmSound {
 public:
  explicit AlarmSound(AudioOutput& output);
  ~AlarmSound();
  AlarmSound(const AlarmSound&) = delete;
  AlarmSound& operator=(const AlarmSound&) = delete;

  // Ready to load and play; the device itself opens when the alarm starts.
  void Open();
  // Holds the file at `path` (as SDL names files) as sound `soundNumber`; a file that cannot
  // be read or decoded leaves the channel silent.
  void Load(const std::string& path, int soundNumber);
  // Starts the sound repeating, opening the device; while it already repeats it just goes on.
  void PlayLoop(int soundNumber);
  void Stop(int soundNumber);
  // Stops the sound and lets it go; every later call does nothing.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  AudioOutput& output_;
};

}  // namespace dashwatch::sound
