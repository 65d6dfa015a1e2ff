#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace dashwatch::wavgen {

// Byte offsets of the WAV layout the cue player expects: a RIFF header, an 18-byte
// format chunk and the data chunk right behind it.
inline constexpr std::size_t kFormatChunkSize = 18;
inline constexpr std::size_t kDataLengthOffset = 42;
inline constexpr std::size_t kSamplesOffset = 46;

// A RIFF WAVE image of 16-bit signed little-endian PCM, channels interleaved in `samples`.
std::vector<std::uint8_t> MakeWavImage(std::span<const std::int16_t> samples, int sampleRate,
                                       int channels = 1);

}  // namespace dashwatch::wavgen
