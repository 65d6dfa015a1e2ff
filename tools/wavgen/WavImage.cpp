/*
 * Builds a complete WAV file in memory: a RIFF header, an 18-byte PCM format chunk, then the
 * samples. The fields are appended strictly in file order, byte by byte, so the result does not
 * depend on the machine's byte order.
 */
#include "WavImage.h"

#include <cstring>

namespace dashwatch::wavgen {

namespace {

// The array of 5 is four letters and the closing null, which is left out.
void Put(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

}  // namespace

std::vector<std::uint8_t> MakeWavImage(std::span<const std::int16_t> samples, int sampleRate,
                                       int channels) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataLength = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  const auto blockAlign = static_cast<std::uint32_t>(channels) * kBytesPerSample;
  std::vector<std::uint8_t> out;
  out.reserve(kSamplesOffset + dataLength);
  Put(out, "RIFF");
  // A RIFF length leaves out the tag and the length field themselves, 8 bytes together.
  PutLe(out, static_cast<std::uint32_t>(kSamplesOffset - 8) + dataLength, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  PutLe(out, kFormatChunkSize, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, static_cast<std::uint32_t>(channels), 2);
  PutLe(out, static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes per second: 44100 Hz mono gives 88200.
  PutLe(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
  PutLe(out, blockAlign, 2);
  PutLe(out, kBytesPerSample * 8, 2);
  PutLe(out, 0, 2);  // no format extension
  Put(out, "data");
  PutLe(out, dataLength, 4);
  for (const std::int16_t sample : samples) {
    // The cast keeps the bit pattern of negative samples: -2 becomes FE FF.
    PutLe(out, static_cast<std::uint16_t>(sample), 2);
  }
  return out;
}

}  // namespace dashwatch::wavgen
