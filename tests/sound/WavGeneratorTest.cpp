// The committed sounds are exactly what the generator makes, in the layout the cue player
// scales, and sound as intended: quiet edges, -6 dBFS peaks, a falling and a rising chime.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CueSounds.h"
#include "SoundTestSupport.h"
#include "WavImage.h"

namespace dashwatch::wavgen {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Le(const Bytes& b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) {
    value = value << 8 | b[at + i];
  }
  return value;
}

std::string Tag(const Bytes& b, std::size_t at) {
  return std::string(b.begin() + at, b.begin() + at + 4);
}

// Strength of the tone `frequency` over [from, to) seconds.
double ToneLevel(const std::vector<std::int16_t>& s, double frequency, double from, double to) {
  double re = 0.0;
  double im = 0.0;
  constexpr double kTwoPi = 6.283185307179586;
  for (auto i = static_cast<std::size_t>(from * kSampleRate); i < to * kSampleRate; ++i) {
    const double phase = kTwoPi * frequency * static_cast<double>(i) / kSampleRate;
    re += s[i] * std::cos(phase);
    im += s[i] * std::sin(phase);
  }
  return std::hypot(re, im);
}

struct Sound {
  const char* file;
  std::vector<std::int16_t> (*make)();
  double minSeconds;
  double maxSeconds;
};

const Sound kSounds[] = {
    {"se1.wav", FallingChime, 0.4, 0.6},
    {"se2.wav", RisingChime, 0.4, 0.6},
    {"se3.wav", AlarmBeeps, 0.9, 1.1},
};

TEST(WavGeneratorTest, CommittedAndCopiedSoundsAreTheGeneratorsOutput) {
  for (const Sound& sound : kSounds) {
    const Bytes made = MakeWavImage(sound.make(), kSampleRate);
    EXPECT_EQ(
        sound::test::ReadFileBytes(std::filesystem::path(DASHWATCH_SOURCE_DATA_DIR) / sound.file),
        made)
        << sound.file << " in data/ differs: run the dashwatch-sounds target";
    EXPECT_EQ(sound::test::ReadFileBytes(std::filesystem::path(DASHWATCH_DATA_DIR) / sound.file),
              made)
        << sound.file << " was not copied beside the executables";
  }
}

TEST(WavGeneratorTest, SoundsHaveTheCueLayoutAndAGentleShape) {
  for (const Sound& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    const std::vector<std::int16_t> samples = sound.make();
    const Bytes b = MakeWavImage(samples, kSampleRate);
    const std::uint32_t dataLength = Le(b, 42, 4);
    ASSERT_EQ(b.size(), 46 + dataLength);
    EXPECT_EQ(Tag(b, 0), "RIFF");
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(Tag(b, 8), "WAVE");
    EXPECT_EQ(Tag(b, 12), "fmt ");
    EXPECT_EQ(Le(b, 16, 4), 18U);
    EXPECT_EQ(Le(b, 20, 2), 1U);  // PCM
    EXPECT_EQ(Le(b, 22, 2), 1U);  // mono
    EXPECT_EQ(Le(b, 24, 4), 44100U);
    EXPECT_EQ(Le(b, 28, 4), 88200U);
    EXPECT_EQ(Le(b, 32, 2), 2U);
    EXPECT_EQ(Le(b, 34, 2), 16U);
    EXPECT_EQ(Le(b, 36, 2), 0U);
    EXPECT_EQ(Tag(b, 38), "data");

    const double seconds = static_cast<double>(samples.size()) / kSampleRate;
    EXPECT_GE(seconds, sound.minSeconds);
    EXPECT_LE(seconds, sound.maxSeconds);
    int peak = 0;
    for (const std::int16_t s : samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_NEAR(20.0 * std::log10(peak / 32768.0), -6.0, 0.5) << "peak level";
    // Starting and ending at rest: no click at either end, and the alarm loops cleanly.
    EXPECT_LE(std::abs(samples.front()), 1);
    EXPECT_LE(std::abs(samples.back()), 1);
  }
}

TEST(WavGeneratorTest, CueOneFallsAndCueTwoRises) {
  constexpr double kHigh = 880.0;
  constexpr double kLow = 698.456;
  const auto falling = FallingChime();
  const auto rising = RisingChime();
  EXPECT_GT(ToneLevel(falling, kHigh, 0.02, 0.15), ToneLevel(falling, kLow, 0.02, 0.15));
  EXPECT_GT(ToneLevel(falling, kLow, 0.2, 0.4), ToneLevel(falling, kHigh, 0.2, 0.4));
  EXPECT_GT(ToneLevel(rising, kLow, 0.02, 0.15), ToneLevel(rising, kHigh, 0.02, 0.15));
  EXPECT_GT(ToneLevel(rising, kHigh, 0.2, 0.4), ToneLevel(rising, kLow, 0.2, 0.4));
}

}  // namespace
}  // namespace dashwatch::wavgen
