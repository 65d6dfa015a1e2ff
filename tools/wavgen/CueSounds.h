#pragma once

#include <cstdint>
#include <vector>

namespace dashwatch::wavgen {

inline constexpr int kSampleRate = 44100;

// The program's own sounds, 16-bit mono at kSampleRate, peaks at -6 dBFS. The synthesis
// uses only basic floating-point arithmetic, so every platform makes the same bytes.
std::vector<std::int16_t> FallingChime();  // cue 1, data/se1.wav: a limit starts or drops
std::vector<std::int16_t> RisingChime();   // cue 2, data/se2.wav: a limit rises or ends
std::vector<std::int16_t> AlarmBeeps();    // the over-speed alarm, data/se3.wav; loops

}  // namespace dashwatch::wavgen
