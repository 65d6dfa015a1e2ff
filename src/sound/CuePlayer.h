#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

#include "AudioOutput.h"
#include "MemoryWavPlayer.h"
#include "MessageBoxes.h"
#include "SoundFiles.h"

namespace dashwatch::sound {

// Plays cue 1 (se1.wav) and cue 2 (se2.wav), looked up in `files` and read afresh into one
// buffer that lives for the run and scaled by the cue volume.
class CuePlayer {
 public:
  // Shown (in the user's language, by the window) when a cue's sample data, or the cue file itself,
  // does not fit in CueBuffer.
  static constexpr std::string_view kSizeMessage =
      "The sound data is too large.\nQuit this program, then increase the buffer size\nin "
      "Dashwatch.ini with a text editor.";

  CuePlayer(AudioOutput& output, MessageBoxes& messages, SoundFiles files = {});
  ~CuePlayer();
  CuePlayer(const CuePlayer&) = delete;
  CuePlayer& operator=(const CuePlayer&) = delete;

  // Allocates CueBuffer once; the size is taken as an unsigned byte count. False when the
  // memory cannot be had (the caller reports it).
  bool AllocateCueBuffer(std::int32_t cueBufferSize);
  void ReleaseCueBuffer();

  // Loads the cue's file, scales it unless volume is 100, and hands it to the player.
  // Kinds other than 1 and 2 do nothing. Returns how long the cue now sounding lasts, zero
  // when none sounds, so that words can follow it.
  std::chrono::milliseconds PlayCue(int kind, int volume);

  // Scales the 16-bit samples of the image in CueBuffer in place (volume 0 to 99).
  void ScaleVolume(std::uint8_t* image, int volume);

  // The sound test: plays TestCue, then moves it on 1, 2, 1, 2, ...
  void PlayTestCue(int volume);
  int TestCue() const { return testCue_; }

  std::uint8_t* CueBuffer() const { return cueBuffer_.get(); }
  std::int32_t CueBufferSize() const { return cueBufferSize_; }

 private:
  // Reads the cue file into the zeroed buffer; false when it cannot be opened. Sets
  // `cut` when the file is larger than the buffer.
  bool LoadCueFile(int kind, bool& cut);

  MessageBoxes& messages_;
  MemoryWavPlayer player_;
  SoundFiles files_;
  std::unique_ptr<std::uint8_t[]> cueBuffer_;
  std::int32_t cueBufferSize_ = 0;
  int testCue_ = 1;
};

}  // namespace dashwatch::sound
