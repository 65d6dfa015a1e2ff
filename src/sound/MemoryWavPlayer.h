#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "AudioOutput.h"
#include "MixChunkPtr.h"

namespace dashwatch::sound {

// Plays a WAV image from memory in the background on the cue channel, opening the device
// when it is closed and cutting off the cue still sounding. The image is decoded into a copy
// that the player owns, so the caller may rewrite or release its memory as soon as Play
// returns.
class MemoryWavPlayer {
 public:
  explicit MemoryWavPlayer(AudioOutput& output) : output_(output) {}
  ~MemoryWavPlayer() { Stop(); }
  MemoryWavPlayer(const MemoryWavPlayer&) = delete;
  MemoryWavPlayer& operator=(const MemoryWavPlayer&) = delete;

  // Reads at most `size` bytes from `image`. An image that is not a RIFF WAVE or that
  // the mixer cannot decode plays nothing, silently. Returns how long the sound now playing
  // lasts: zero when nothing plays.
  std::chrono::milliseconds Play(const std::uint8_t* image, std::size_t size);
  void Stop();

 private:
  AudioOutput& output_;
  MixChunkPtr chunk_;
};

}  // namespace dashwatch::sound
