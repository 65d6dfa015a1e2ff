#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "AudioOutput.h"
#include "CueBufferProblem.h"
#include "CueKind.h"
#include "MemoryWavPlayer.h"
#include "SoundFiles.h"

namespace dashwatch::sound {

// Plays cue 1 (se1.wav) and cue 2 (se2.wav), looked up in `files` and read afresh into one
// buffer that lives for the run and scaled by the cue volume. What is wrong with the buffer
// comes back as a value, for the caller to tell the user before the cue plays.
class CuePlayer {
 public:
  explicit CuePlayer(AudioOutput& output, SoundFiles files = {});
  ~CuePlayer();
  CuePlayer(const CuePlayer&) = delete;
  CuePlayer& operator=(const CuePlayer&) = delete;

  // Allocates CueBuffer once; the size is taken as an unsigned byte count. False when the
  // memory cannot be had (the caller reports it).
  bool AllocateCueBuffer(std::int32_t cueBufferSize);
  void ReleaseCueBuffer();

  // Loads the cue's file afresh into CueBuffer and scales it unless volume is 100; kinds other
  // than the two load nothing. Gives what was wrong with the buffer (the caller tells the user
  // before the cue plays, which then plays unscaled).
  CueBufferProblem LoadCue(CueKind kind, int volume);
  // Plays what the last LoadCue left; how long the sound now playing lasts, zero when none
  // plays (nothing loaded: a missing file, another kind, no buffer).
  std::chrono::milliseconds PlayLoadedCue();

  // Scales the 16-bit samples of the image in CueBuffer in place (volume 0 to 99); leaves
  // them as they are when they do not fit in the buffer.
  CueBufferProblem ScaleVolume(std::uint8_t* image, int volume);

  // The sound test's cue: TestCue, and TestCue moves on 1, 2, 1, 2, ...
  CueKind NextTestCue();
  CueKind TestCue() const { return testCue_; }

  std::uint8_t* CueBuffer() const { return cueBuffer_.get(); }
  std::int32_t CueBufferSize() const { return cueBufferSize_; }

 private:
  // Reads the cue file into the zeroed buffer; false when it cannot be opened. Sets
  // `cut` when the file is larger than the buffer.
  bool LoadCueFile(CueKind kind, bool& cut);

  MemoryWavPlayer player_;
  SoundFiles files_;
  std::unique_ptr<std::uint8_t[]> cueBuffer_;
  std::int32_t cueBufferSize_ = 0;
  bool cueLoaded_ = false;  // the buffer holds a cue file that LoadCue read
  CueKind testCue_ = CueKind::LimitStartsOrDrops;
};

}  // namespace dashwatch::sound
