// ScaleVolume against hand-worked cases. Each image lies in a CueBuffer of exactly the
// size given, so the sanitizer build catches any byte read or written outside it.
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "sound/AudioOutput.h"
#include "sound/CuePlayer.h"

namespace dashwatch::sound {
namespace {

using test::WavOf;
using Bytes = std::vector<std::uint8_t>;

// The image of `samples` with the data length at bytes 42-45 set to `dataLength` and the
// whole cut or zero-padded to `size` bytes.
Bytes Image(const std::vector<std::int16_t>& samples, std::uint32_t dataLength, std::size_t size) {
  Bytes image = WavOf(samples);
  for (int i = 0; i < 4; ++i) {
    image[42 + i] = static_cast<std::uint8_t>(dataLength >> (8 * i));
  }
  image.resize(size, 0);
  return image;
}

Bytes Image(const std::vector<std::int16_t>& samples) {
  return Image(samples, static_cast<std::uint32_t>(2 * samples.size()), 46 + 2 * samples.size());
}

// A format chunk of 16 bytes puts the data chunk two bytes earlier: its length sits at
// bytes 40-43 and the first sample at 44-45, so bytes 42-45 read as a different length.
Bytes ImageWith16ByteFormatChunk(const std::vector<std::int16_t>& samples) {
  Bytes image = WavOf(samples);
  image[16] = 16;
  image.erase(image.begin() + 36, image.begin() + 38);
  return image;
}

struct ScaleCase {
  std::string name;
  Bytes image;  // also the buffer's size
  int volume;
  Bytes expected;
  bool overBuffer;  // the samples do not fit: SampleDataOverBuffer, nothing scaled
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<ScaleCase> Cases() {
  Bytes odd = Image({1000, -1000});
  odd[42] = 5;          // the data length is odd: two samples and one loose byte
  odd.push_back(0x7F);  // the loose last byte, which stays as it is
  Bytes oddScaled = Image({500, -500});
  oddScaled[42] = 5;
  oddScaled.push_back(0x7F);

  const Bytes fmt16Loud = ImageWith16ByteFormatChunk({1000, 2000});
  const Bytes fmt16Quiet = ImageWith16ByteFormatChunk({0, 2000});
  const Bytes overLength = Image({1000, -1000, 300}, 8, 46 + 6);

  return {
      {"HalfTruncatesTowardZero", Image({1000, -1000, 3, -3}), 50, Image({500, -500, 1, -1}),
       false},
      {"NinetyNinePercent", Image({-1, 1, 32767, -32768}), 99, Image({0, 0, 32439, -32440}), false},
      {"ZeroSilencesEverySample", Image({1000, -1000, 32767, -32768}), 0, Image({0, 0, 0, 0}),
       false},
      {"OddDataLengthLeavesLastByte", odd, 50, oddScaled, false},
      {"SamplesEndExactlyAtBufferEnd", Image({100, 200, 300}, 6, 52), 10,
       Image({10, 20, 30}, 6, 52), false},
      {"OneSampleBeyondBufferEnd", overLength, 10, overLength, true},
      {"DataLengthNearFourGiB", Image({100, 200}, 0xFFFFFFFF, 50), 50,
       Image({100, 200}, 0xFFFFFFFF, 50), true},
      {"SixteenByteFormatChunkLoudFirstSample", fmt16Loud, 50, fmt16Loud, true},
      // bytes 42-45 read as length 0: nothing to scale, nothing to report
      {"SixteenByteFormatChunkSilentFirstSample", fmt16Quiet, 50, fmt16Quiet, false},
      // the file held two samples; the header claims four, which the buffer still holds
      {"DataLengthBeyondFileInsideBuffer", Image({1000, -1000}, 8, 46 + 8), 50,
       Image({500, -500}, 8, 46 + 8), false},
      {"BufferOf45Bytes", Bytes(45, 0xAB), 50, Bytes(45, 0xAB), true},
      {"BufferOf1Byte", Bytes(1, 0xAB), 50, Bytes(1, 0xAB), true},
  };
}

class ScaleVolumeTest : public testing::TestWithParam<ScaleCase> {
 protected:
  ScaleVolumeTest() { test::UseAudioDriver("dummy"); }

  AudioOutput output_;
  CuePlayer player_{output_};
};

TEST_P(ScaleVolumeTest, ScalesInPlaceOrGivesTheProblem) {
  const ScaleCase& c = GetParam();
  ASSERT_TRUE(player_.AllocateCueBuffer(static_cast<std::int32_t>(c.image.size())));
  std::memcpy(player_.CueBuffer(), c.image.data(), c.image.size());

  const CueBufferProblem problem = player_.ScaleVolume(player_.CueBuffer(), c.volume);

  EXPECT_EQ(Bytes(player_.CueBuffer(), player_.CueBuffer() + c.image.size()), c.expected);
  EXPECT_EQ(problem,
            c.overBuffer ? CueBufferProblem::SampleDataOverBuffer : CueBufferProblem::None);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleVolumeTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(ScaleVolumeEmptyBufferTest, ZeroByteBufferIsSampleDataOverBufferWithoutReading) {
  test::UseAudioDriver("dummy");
  AudioOutput output;
  CuePlayer player(output);
  ASSERT_TRUE(player.AllocateCueBuffer(0));
  EXPECT_EQ(player.ScaleVolume(player.CueBuffer(), 50), CueBufferProblem::SampleDataOverBuffer);
}

}  // namespace
}  // namespace dashwatch::sound
