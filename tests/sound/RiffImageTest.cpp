// The image the mixer reads: no chunk may claim more than the image holds. Found by the cue
// fuzz target: a 60-byte cue whose data chunk claimed 0xA9A9000C bytes made SDL's WAV
// reader reserve 2.8 GB before reading (fuzz/corpus/cue/data-claims-2800-mb).
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "sound/RiffImage.h"

namespace dashwatch::sound {
namespace {

using Bytes = std::vector<std::uint8_t>;

void SetUint32Le(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

Bytes With(Bytes bytes, std::size_t at, std::uint32_t value) {
  SetUint32Le(bytes, at, value);
  return bytes;
}

TEST(RiffImage, ChunksClaimingMoreThanTheImageAreCutToWhatIsThere) {
  const Bytes wav = test::WavOf({1000, -1000, 3});  // fmt chunk of 18 at 12, data at 38
  const Bytes oddTail = With(wav, 42, 5);           // 5 of 6 data bytes: the pad byte is there
  const struct {
    const char* name;
    Bytes image;
    std::optional<Bytes> cut;
  } cases[] = {
      {"whole image", wav, std::nullopt},
      {"odd data length within the image", oddTail, std::nullopt},
      {"data claims 2.8 GB", With(wav, 42, 0xA9A9000C), wav},
      {"data claims one byte more", With(wav, 42, 7), wav},
      {"format chunk claims 4 GiB", With(wav, 16, 0xFFFFFFFF), With(wav, 16, 32)},
      {"image cut inside the data", Bytes(wav.begin(), wav.end() - 3),
       With(Bytes(wav.begin(), wav.end() - 3), 42, 3)},
      {"image cut inside a chunk header", Bytes(wav.begin(), wav.begin() + 42), std::nullopt},
      {"not RIFF", With(wav, 0, 0x46464952 + 1), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithChunksCutToImage(c.image.data(), c.image.size()), c.cut) << c.name;
  }
}

}  // namespace
}  // namespace dashwatch::sound
