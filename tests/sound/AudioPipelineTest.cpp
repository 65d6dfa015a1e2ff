// The whole sound path on a real SDL device: SDL's disk driver writes the mixed output
// (44.1 kHz, 16-bit mono, as AudioOutput opens it) to a file that is read back after
// the device is closed (each opening of the device starts the file afresh). At full channel volume
// the mixer passes samples through unchanged, so the output can be compared sample for sample. The
// disk driver runs at about real time; the waits below leave generous margins and no test depends
// on where exactly in the output a sound begins.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "CueSounds.h"
#include "SoundTestSupport.h"
#include "sound/AlarmSound.h"
#include "sound/AudioOutput.h"
#include "sound/CuePlayer.h"

namespace dashwatch::sound {
namespace {

using test::TempWorkDir;
using test::WavOf;
using Samples = std::vector<std::int16_t>;

constexpr std::int32_t kDefaultBufferSize = 1024000;
constexpr int kRate = wavgen::kSampleRate;

void Wait(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// A cue request as the program makes it: load, then play what was loaded.
std::chrono::milliseconds Request(CuePlayer& player, int kind, int volume) {
  player.LoadCue(static_cast<CueKind>(kind), volume);
  return player.PlayLoadedCue();
}

// Asks to close until the device closes; false when it stays open for ten seconds.
bool CloseWhenSilent(AudioOutput& output) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (output.CloseIfSilent()) {
      return true;
    }
    Wait(50);
  }
  return false;
}

// Distinct non-zero values, even so that halving is exact; negated for a second cue.
Samples Ramp(std::size_t length, int sign) {
  Samples s(length);
  for (std::size_t i = 0; i < length; ++i) {
    s[i] = static_cast<std::int16_t>(sign * 2 * (1 + static_cast<int>(i % 5000)));
  }
  return s;
}

Samples Scaled(const Samples& samples, int volume) {
  Samples out;
  for (const std::int16_t s : samples) {
    out.push_back(static_cast<std::int16_t>(s * volume / 100));
  }
  return out;
}

std::size_t FirstNonZero(const Samples& s, std::size_t from = 0) {
  while (from < s.size() && s[from] == 0) {
    ++from;
  }
  return from;
}

bool AllZeroFrom(const Samples& s, std::size_t from) {
  return FirstNonZero(s, from) == s.size();
}

// Length of the longest prefix of `expected` that the output holds from `at`.
std::size_t MatchingPrefix(const Samples& out, std::size_t at, const Samples& expected) {
  std::size_t n = 0;
  while (at + n < out.size() && n < expected.size() && out[at + n] == expected[n]) {
    ++n;
  }
  return n;
}

Samples ReadSamples(const std::string& path) {
  const auto bytes = test::ReadFileBytes(path);
  Samples out;
  for (std::size_t i = 0; i + 2 <= bytes.size(); i += 2) {
    out.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
  }
  return out;
}

// Where `expected` starts in the output, aligned on the first non-zero sample of each;
// nothing when the output does not hold it whole there.
std::optional<std::size_t> Find(const Samples& out, const Samples& expected) {
  const std::size_t lead = FirstNonZero(expected);
  const std::size_t first = FirstNonZero(out);
  if (first == out.size() || first < lead) {
    return std::nullopt;
  }
  const std::size_t at = first - lead;
  return MatchingPrefix(out, at, expected) == expected.size() ? std::optional(at) : std::nullopt;
}

class AudioPipelineTest : public testing::Test {
 protected:
  AudioPipelineTest() {
    test::UseAudioDriver("disk");
    SDL_setenv("SDL_DISKAUDIOFILE", OutputPath().c_str(), 1);
    output_ = std::make_unique<AudioOutput>();
    cues_ = std::make_unique<CuePlayer>(*output_);
    alarm_ = std::make_unique<AlarmSound>(*output_);
  }

  void SetUp() override {
    ASSERT_FALSE(output_->IsOpen()) << "a device open before anything sounds";
    ASSERT_TRUE(cues_->AllocateCueBuffer(kDefaultBufferSize));
  }

  std::string OutputPath() const { return (dir_.path() / "output.raw").string(); }

  void OpenAlarm() {
    alarm_->Open();
    alarm_->Load("data/se3.wav", 1);
  }

  // Closes everything in the window's order (buffer, alarm, device) and gives the output.
  Samples Finish() {
    cues_->ReleaseCueBuffer();
    alarm_->Close();
    cues_.reset();
    alarm_.reset();
    output_.reset();
    return ReadSamples(OutputPath());
  }

  TempWorkDir dir_;
  std::unique_ptr<AudioOutput> output_;
  std::unique_ptr<CuePlayer> cues_;
  std::unique_ptr<AlarmSound> alarm_;
};

class CueVolumeTest : public AudioPipelineTest, public testing::WithParamInterface<int> {};

TEST_P(CueVolumeTest, CueReachesTheOutputScaledByTheVolume) {
  const Samples chime = wavgen::FallingChime();
  dir_.Write("data/se1.wav", WavOf(chime));
  EXPECT_EQ(cues_->LoadCue(CueKind::LimitStartsOrDrops, GetParam()), CueBufferProblem::None);
  cues_->PlayLoadedCue();
  Wait(900);
  const Samples out = Finish();

  const Samples expected = Scaled(chime, GetParam());
  const auto at = Find(out, expected);
  ASSERT_TRUE(at.has_value()) << "the cue is not in the output whole";
  EXPECT_TRUE(AllZeroFrom(out, *at + expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Volumes, CueVolumeTest, testing::Values(100, 50));

// A cue file larger than the buffer: the problem for the user, then the part that fits plays
// as the file has it, unscaled.
TEST_F(AudioPipelineTest, CueThatDoesNotFitPlaysUnscaledAfterItsProblem) {
  const Samples chime = wavgen::FallingChime();
  dir_.Write("data/se1.wav", WavOf(chime));
  cues_.reset();
  cues_ = std::make_unique<CuePlayer>(*output_);
  const std::size_t fitting = chime.size() / 2;
  ASSERT_TRUE(cues_->AllocateCueBuffer(static_cast<std::int32_t>(46 + 2 * fitting)));
  EXPECT_EQ(cues_->LoadCue(CueKind::LimitStartsOrDrops, 50), CueBufferProblem::FileOverBuffer);
  cues_->PlayLoadedCue();
  Wait(900);
  const Samples out = Finish();

  const Samples heard(chime.begin(), chime.begin() + static_cast<std::ptrdiff_t>(fitting));
  EXPECT_TRUE(Find(out, heard).has_value()) << "the part that fits is not heard unscaled";
}

TEST_F(AudioPipelineTest, SecondCueCutsOffTheFirst) {
  const Samples first = Ramp(kRate, +1);  // 1 s
  const Samples second = Ramp(kRate / 4, -1);
  dir_.Write("data/se1.wav", WavOf(first));
  dir_.Write("data/se2.wav", WavOf(second));
  // Each start tells how long the cue now sounding lasts, so that words can wait for it.
  EXPECT_NEAR(Request(*cues_, 1, 100).count(), 1000, 2);
  Wait(300);
  EXPECT_NEAR(Request(*cues_, 2, 100).count(), 250, 2);
  Wait(600);
  EXPECT_EQ(Request(*cues_, 3, 100).count(), 0);  // no such cue: none starts
  const Samples out = Finish();

  const std::size_t start = FirstNonZero(out);
  const std::size_t heard = MatchingPrefix(out, start, first);
  EXPECT_GT(heard, 0U);
  EXPECT_LT(heard, first.size()) << "the first cue played to its end";
  const std::size_t secondStart = FirstNonZero(out, start + heard);
  EXPECT_EQ(MatchingPrefix(out, secondStart, second), second.size());
  EXPECT_TRUE(AllZeroFrom(out, secondStart + second.size())) << "the first cue came back";
}

TEST_F(AudioPipelineTest, CuePlaysFromItsOwnCopyOfTheBuffer) {
  const Samples cue = Ramp(kRate / 2, +1);
  dir_.Write("data/se1.wav", WavOf(cue));
  Request(*cues_, 1, 100);
  std::fill_n(cues_->CueBuffer(), kDefaultBufferSize, 0x55);
  cues_->ReleaseCueBuffer();
  Wait(800);
  const Samples out = Finish();
  EXPECT_TRUE(Find(out, cue).has_value());
}

// The alarm sound in these tests: a ramp of 0.1 s whose every value is distinct and
// non-zero, so that the output shows where in the loop each sample comes from.
constexpr std::size_t kAlarmLength = kRate / 10;
Samples AlarmRamp() {
  Samples s(kAlarmLength);
  for (std::size_t i = 0; i < kAlarmLength; ++i) {
    s[i] = static_cast<std::int16_t>(3000 + i);
  }
  return s;
}

struct AlarmRun {
  std::size_t start = 0;
  std::size_t end = 0;  // first sample after the alarm
  Samples rest;         // output minus the looping alarm over [start, end)
};

// Follows the looping alarm from the first sound of the output to its first silence.
AlarmRun FollowAlarm(const Samples& out) {
  const Samples alarm = AlarmRamp();
  AlarmRun run;
  run.start = FirstNonZero(out);
  run.end = run.start;
  while (run.end < out.size() && out[run.end] != 0) {
    run.rest.push_back(
        static_cast<std::int16_t>(out[run.end] - alarm[(run.end - run.start) % kAlarmLength]));
    ++run.end;
  }
  return run;
}

TEST_F(AudioPipelineTest, AlarmLoopsUnderACueAndFallsSilentOnStop) {
  const Samples cue = Ramp(kRate / 4, +1);
  dir_.Write("data/se1.wav", WavOf(cue));
  dir_.Write("data/se3.wav", WavOf(AlarmRamp()));
  OpenAlarm();
  alarm_->Stop(1);  // while silent: nothing
  alarm_->PlayLoop(1);
  Wait(400);
  Request(*cues_, 1, 100);
  Wait(400);
  alarm_->PlayLoop(1);  // while looping: goes on without a restart
  Wait(200);
  alarm_->Stop(1);
  alarm_->Stop(1);
  Wait(300);
  const Samples out = Finish();

  const AlarmRun run = FollowAlarm(out);
  EXPECT_GT(run.end - run.start, 5 * kAlarmLength) << "the alarm did not loop";
  EXPECT_TRUE(AllZeroFrom(out, run.end)) << "sound after Stop";
  // Over the alarm, what is left is the cue, whole, and nothing else: any restart of the
  // loop would leave a jump here.
  const std::size_t cueStart = FirstNonZero(run.rest);
  EXPECT_EQ(MatchingPrefix(run.rest, cueStart, cue), cue.size()) << "the cue is not mixed in";
  EXPECT_TRUE(AllZeroFrom(run.rest, cueStart + cue.size()));
}

TEST_F(AudioPipelineTest, CloseEndsALoopingAlarmAndLaterCallsDoNothing) {
  dir_.Write("data/se3.wav", WavOf(AlarmRamp()));
  OpenAlarm();
  alarm_->PlayLoop(1);
  Wait(500);
  alarm_->Close();
  alarm_->PlayLoop(1);
  alarm_->Load("data/se3.wav", 1);
  alarm_->PlayLoop(1);
  alarm_->Stop(1);
  alarm_->Close();
  Wait(300);
  const Samples out = Finish();

  const AlarmRun run = FollowAlarm(out);
  EXPECT_GT(run.end - run.start, 2 * kAlarmLength);
  EXPECT_TRUE(AllZeroFrom(run.rest, 0)) << "the loop was not seamless";
  EXPECT_TRUE(AllZeroFrom(out, run.end)) << "sound after Close";
}

TEST_F(AudioPipelineTest, MissingOrUndecodableFilesAreSilent) {
  dir_.Write("data/se1.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
  const auto header = WavOf(Ramp(100, +1));
  dir_.Write("data/se2.wav", {header.begin(), header.begin() + 20});  // cut in its header
  OpenAlarm();                                                        // no data/se3.wav
  alarm_->PlayLoop(1);
  for (const int volume : {100, 50}) {
    Request(*cues_, 1, volume);
    Request(*cues_, 2, volume);
    Request(*cues_, static_cast<int>(cues_->NextTestCue()), volume);
  }
  Wait(300);
  alarm_->Stop(1);
  const Samples out = Finish();
  EXPECT_FALSE(out.empty());
  EXPECT_TRUE(AllZeroFrom(out, 0));
}

// The device exists only while something sounds: a cue opens it, and it closes once the cue
// and its tail have played out. The cue reaches the output whole all the same.
TEST_F(AudioPipelineTest, CueOpensTheDeviceWhichClosesOnceTheCueHasPlayedOut) {
  const Samples cue = Ramp(kRate / 2, +1);
  dir_.Write("data/se1.wav", WavOf(cue));
  EXPECT_TRUE(output_->CloseIfSilent());  // closed already: nothing to do
  Request(*cues_, 1, 100);
  EXPECT_TRUE(output_->IsOpen());
  EXPECT_FALSE(output_->CloseIfSilent()) << "closed under a sounding cue";
  EXPECT_TRUE(output_->IsOpen());
  EXPECT_TRUE(CloseWhenSilent(*output_));
  EXPECT_FALSE(output_->IsOpen());
  const Samples out = Finish();
  EXPECT_TRUE(Find(out, cue).has_value());
}

// Loading the alarm opens nothing; while it loops the device stays open through every
// request to close, and once it is stopped, there is nothing to play out.
TEST_F(AudioPipelineTest, LoopingAlarmKeepsTheDeviceOpen) {
  dir_.Write("data/se3.wav", WavOf(AlarmRamp()));
  OpenAlarm();
  EXPECT_FALSE(output_->IsOpen()) << "loading the alarm opened the device";
  alarm_->PlayLoop(1);
  for (int i = 0; i < 5; ++i) {
    Wait(100);
    EXPECT_FALSE(output_->CloseIfSilent());
    EXPECT_TRUE(output_->IsOpen());
  }
  alarm_->Stop(1);
  EXPECT_TRUE(output_->CloseIfSilent()) << "a stopped alarm has nothing to play out";
  const Samples out = Finish();
  const AlarmRun run = FollowAlarm(out);
  EXPECT_GT(run.end - run.start, 3 * kAlarmLength);
  EXPECT_TRUE(AllZeroFrom(run.rest, 0)) << "the loop was not seamless";
  EXPECT_TRUE(AllZeroFrom(out, run.end)) << "sound after Stop";
}

// The device opens and closes again for every sound; the alarm, decoded once, plays on each
// reopened device as on the first. Each opening starts the disk driver's file afresh, so each
// round writes a file of its own.
TEST_F(AudioPipelineTest, DeviceReopensForEverySound) {
  const Samples cue = Ramp(kRate / 20, +1);  // 50 ms
  dir_.Write("data/se1.wav", WavOf(cue));
  dir_.Write("data/se3.wav", WavOf(AlarmRamp()));
  OpenAlarm();
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string path = (dir_.path() / ("round" + std::to_string(round) + ".raw")).string();
    SDL_setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    const bool alarm = round % 3 == 2;
    if (alarm) {
      alarm_->PlayLoop(1);
      Wait(350);
      alarm_->Stop(1);
    } else {
      ASSERT_GT(Request(*cues_, 1, 100).count(), 0);
    }
    ASSERT_TRUE(CloseWhenSilent(*output_));
    const Samples out = ReadSamples(path);
    if (alarm) {
      const AlarmRun run = FollowAlarm(out);
      EXPECT_GT(run.end - run.start, kAlarmLength);
      EXPECT_TRUE(AllZeroFrom(run.rest, 0)) << "the loop was not seamless";
    } else {
      EXPECT_TRUE(Find(out, cue).has_value()) << "the cue is not in the output whole";
    }
  }
}

TEST(NoAudioDeviceTest, EverythingIsSilentAndNothingFails) {
  TempWorkDir dir;
  dir.Write("data/se1.wav", WavOf({1000, -1000}));
  dir.Write("data/se3.wav", WavOf(AlarmRamp()));
  test::UseAudioDriver("nonexistent");
  AudioOutput output;
  EXPECT_FALSE(output.Open());
  CuePlayer cues(output);
  AlarmSound alarm(output);
  ASSERT_TRUE(cues.AllocateCueBuffer(kDefaultBufferSize));
  alarm.Open();
  alarm.Load("data/se3.wav", 1);
  alarm.PlayLoop(1);
  EXPECT_EQ(cues.LoadCue(cues.NextTestCue(), 100), CueBufferProblem::None);
  EXPECT_EQ(cues.PlayLoadedCue().count(), 0);
  EXPECT_EQ(cues.LoadCue(CueKind::LimitStartsOrDrops, 50), CueBufferProblem::None);
  EXPECT_EQ(cues.PlayLoadedCue().count(), 0);
  alarm.Stop(1);
  EXPECT_TRUE(output.CloseIfSilent());
  EXPECT_FALSE(output.IsOpen());
  // The cue is still loaded and scaled as usual; only the device is missing.
  const auto expected = WavOf({500, -500});
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), cues.CueBuffer()));
  cues.ReleaseCueBuffer();
  alarm.Close();
}

}  // namespace
}  // namespace dashwatch::sound
