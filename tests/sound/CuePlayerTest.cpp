// LoadCue, PlayLoadedCue and the sound test, checked through what ends up in CueBuffer: the image
// handed to the player. The files are looked up under the current directory.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "sound/AudioOutput.h"
#include "sound/CuePlayer.h"

namespace dashwatch::sound {
namespace {

using test::TempWorkDir;
using test::WavOf;
using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t kBufferSize = 4096;

// A cue request as the program makes it: load, then play what was loaded.
CueBufferProblem Request(CuePlayer& player, int kind, int volume) {
  const CueBufferProblem problem = player.LoadCue(static_cast<CueKind>(kind), volume);
  player.PlayLoadedCue();
  return problem;
}

class CuePlayerTest : public testing::Test {
 protected:
  CuePlayerTest() { test::UseAudioDriver("dummy"); }

  Bytes Buffer() const { return Bytes(player_.CueBuffer(), player_.CueBuffer() + kBufferSize); }
  // `image` followed by zeros up to the buffer's size.
  static Bytes InBuffer(Bytes image) {
    image.resize(kBufferSize, 0);
    return image;
  }

  TempWorkDir dir_;
  AudioOutput output_;
  CuePlayer player_{output_};
  const Bytes cue1_ = WavOf({1000, -1000, 3, -3});
  const Bytes cue2_ = WavOf({-2000, 2000});

  void SetUp() override {
    ASSERT_TRUE(player_.AllocateCueBuffer(kBufferSize));
    dir_.Write("data/se1.wav", cue1_);
    dir_.Write("data/se2.wav", cue2_);
  }
};

TEST_F(CuePlayerTest, KindsOtherThanOneAndTwoLeaveTheBufferAlone) {
  for (const int kind : {0, 3, -1}) {
    std::fill_n(player_.CueBuffer(), kBufferSize, 0xAB);
    EXPECT_EQ(Request(player_, kind, 50), CueBufferProblem::None);
    EXPECT_EQ(Buffer(), Bytes(kBufferSize, 0xAB)) << "kind " << kind;
    EXPECT_EQ(player_.PlayLoadedCue().count(), 0) << "kind " << kind;
  }
}

// At volume 100 the file's bytes go to the player as they are, whatever the header says.
// A data chunk claiming more than the buffer is sample data over the buffer; a 16-byte
// format chunk, whose bytes 42-45 are no data length, is no problem.
TEST_F(CuePlayerTest, VolumeHundredHandsOverTheFileUnchanged) {
  Bytes overclaim = cue1_;
  overclaim[42] = overclaim[43] = overclaim[44] = overclaim[45] = 0xFF;  // 4 GiB of samples
  Bytes fmt16 = WavOf({1000, 2000, 3000});
  fmt16[16] = 16;
  fmt16.erase(fmt16.begin() + 36, fmt16.begin() + 38);
  const struct {
    const char* name;
    const Bytes& file;
    bool overBuffer;
  } cases[] = {
      {"plain", cue1_, false}, {"claims 4 GiB", overclaim, true}, {"fmt 16", fmt16, false}};
  for (const auto& c : cases) {
    dir_.Write("data/se1.wav", c.file);
    std::fill_n(player_.CueBuffer(), kBufferSize, 0xAB);
    const CueBufferProblem problem = Request(player_, 1, 100);
    EXPECT_EQ(Buffer(), InBuffer(c.file)) << c.name;
    EXPECT_EQ(problem,
              c.overBuffer ? CueBufferProblem::SampleDataOverBuffer : CueBufferProblem::None)
        << c.name;
  }
}

TEST_F(CuePlayerTest, EachRequestReadsAfreshAndScalesOnce) {
  const Bytes half = InBuffer(WavOf({500, -500, 1, -1}));
  Request(player_, 1, 50);
  EXPECT_EQ(Buffer(), half);
  Request(player_, 1, 50);
  EXPECT_EQ(Buffer(), half) << "scaling compounded";
  Request(player_, 2, 0);
  EXPECT_EQ(Buffer(), InBuffer(WavOf({0, 0})));
}

TEST_F(CuePlayerTest, MissingFileLeavesTheBufferZeroedSilently) {
  std::filesystem::remove("data/se2.wav");
  std::fill_n(player_.CueBuffer(), kBufferSize, 0xAB);
  EXPECT_EQ(player_.LoadCue(CueKind::LimitRisesOrEnds, 50), CueBufferProblem::None);
  EXPECT_EQ(Buffer(), Bytes(kBufferSize, 0));
  EXPECT_EQ(player_.PlayLoadedCue().count(), 0);
}

TEST_F(CuePlayerTest, FilesAreLookedUpUnderTheCurrentDirectory) {
  TempWorkDir other;  // now the current directory, without data/
  Request(player_, 1, 100);
  EXPECT_EQ(Buffer(), Bytes(kBufferSize, 0));
  other.Write("data/se1.wav", cue2_);
  Request(player_, 1, 100);
  EXPECT_EQ(Buffer(), InBuffer(cue2_));
}

// An installed copy: a cue missing under the current directory comes from the installed
// folder, one present there still wins.
TEST_F(CuePlayerTest, CueMissingUnderTheCurrentDirectoryComesFromTheInstalledFolder) {
  TempWorkDir installed;  // now the current directory, without data/
  installed.Write("se1.wav", cue2_);
  CuePlayer player(output_, SoundFiles(installed.path()));
  ASSERT_TRUE(player.AllocateCueBuffer(kBufferSize));
  Request(player, 1, 100);
  EXPECT_EQ(Bytes(player.CueBuffer(), player.CueBuffer() + kBufferSize), InBuffer(cue2_));
  installed.Write("data/se1.wav", cue1_);
  Request(player, 1, 100);
  EXPECT_EQ(Bytes(player.CueBuffer(), player.CueBuffer() + kBufferSize), InBuffer(cue1_));
}

TEST_F(CuePlayerTest, FileLargerThanTheBufferIsCutAndReported) {
  std::vector<std::int16_t> samples(kBufferSize, 1000);  // twice the buffer's size
  const Bytes big = WavOf(samples);
  dir_.Write("data/se1.wav", big);
  for (const int volume : {100, 50}) {
    EXPECT_EQ(Request(player_, 1, volume), CueBufferProblem::FileOverBuffer) << volume;
    EXPECT_EQ(Buffer(), Bytes(big.begin(), big.begin() + kBufferSize)) << "volume " << volume;
  }
}

TEST_F(CuePlayerTest, SoundTestAlternatesEvenWhenCueTwoIsMissing) {
  std::filesystem::remove("data/se2.wav");
  const Bytes heard1 = InBuffer(cue1_);
  const Bytes silent(kBufferSize, 0);
  const struct {
    const Bytes& buffer;
    CueKind nextTestCue;
  } presses[] = {{heard1, CueKind::LimitRisesOrEnds},
                 {silent, CueKind::LimitStartsOrDrops},
                 {heard1, CueKind::LimitRisesOrEnds},
                 {silent, CueKind::LimitStartsOrDrops}};
  EXPECT_EQ(player_.TestCue(), CueKind::LimitStartsOrDrops);
  for (const auto& press : presses) {
    player_.LoadCue(player_.NextTestCue(), 100);
    player_.PlayLoadedCue();
    EXPECT_EQ(Buffer(), press.buffer);
    EXPECT_EQ(player_.TestCue(), press.nextTestCue);
  }
}

TEST(CueBufferAllocationTest, NegativeSizesFailAndLeaveEverythingHarmless) {
  test::UseAudioDriver("dummy");
  TempWorkDir dir;
  dir.Write("data/se1.wav", WavOf({1000}));
  AudioOutput output;
  CuePlayer player(output);
  // As an unsigned count these are 2 GiB and more, beyond what the program may have.
  for (const std::int32_t size : {-1, INT32_MIN}) {
    EXPECT_FALSE(player.AllocateCueBuffer(size)) << size;
    EXPECT_EQ(player.CueBuffer(), nullptr);
    EXPECT_EQ(Request(player, 1, 50), CueBufferProblem::None);
    EXPECT_EQ(player.LoadCue(player.NextTestCue(), 50), CueBufferProblem::None);
    EXPECT_EQ(player.PlayLoadedCue().count(), 0);
    player.ReleaseCueBuffer();
  }
}

}  // namespace
}  // namespace dashwatch::sound
