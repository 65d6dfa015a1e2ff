// The cue path as a limit change runs it on the user-interface thread, and how soon a cue
// reaches the device now that the device is opened on demand. SDL's dummy driver stands in
// for the sound card where only the program's own work is measured; its disk driver, which
// paces itself like a real device and writes what it plays to a file, where the time to the
// first sample at the device is.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "sound/AudioOutput.h"
#include "sound/CuePlayer.h"

namespace {

using dashwatch::sound::AudioOutput;
using dashwatch::sound::CueKind;
using dashwatch::sound::CuePlayer;
using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t kDefaultBufferSize = 1024000;

// The alarm sound of the source tree is a 1-second WAV in the cue layout.
std::filesystem::path SourceSound() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "se3.wav";
}

Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A working directory holding data/se1.wav for the run of one benchmark.
class CueDirectory {
 public:
  explicit CueDirectory(const Bytes& cue)
      : previous_(std::filesystem::current_path()),
        path_(std::filesystem::temp_directory_path() /
              ("dashwatch-cue-bench-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(path_ / "data");
    std::ofstream(path_ / "data" / "se1.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(cue.data()), static_cast<std::streamsize>(cue.size()));
    std::filesystem::current_path(path_);
  }
  ~CueDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// Zero the default CueBuffer, read a 1-second cue, scale it to volume 50 and hand it to the
// player (the device stays open from the first iteration on).
void BM_PlayCueDefaultBufferOneSecondHalfVolume(benchmark::State& state) {
  const Bytes cue = ReadBytes(SourceSound());
  if (cue.empty()) {
    state.SkipWithError("data/se3.wav of the source tree not found");
    return;
  }
  const CueDirectory directory(cue);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioOutput output;
  CuePlayer player(output);
  if (!output.Open() || !player.AllocateCueBuffer(kDefaultBufferSize)) {
    state.SkipWithError("no dummy audio device or no buffer");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(player.LoadCue(CueKind::LimitStartsOrDrops, 50));
    benchmark::DoNotOptimize(player.PlayLoadedCue());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlayCueDefaultBufferOneSecondHalfVolume)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// Whether the disk driver's output holds a non-zero sample yet.
bool HoldsSound(const std::filesystem::path& output) {
  const Bytes bytes = ReadBytes(output);
  return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; });
}

// From the cue request (load, scale, play) with the device closed to the first of its samples
// written to the device. Each iteration closes the device again first.
void BM_CueRequestToFirstSampleAtClosedDevice(benchmark::State& state) {
  Bytes cue = ReadBytes(SourceSound());
  if (cue.size() < 48) {
    state.SkipWithError("data/se3.wav of the source tree not found");
    return;
  }
  // Every sample non-zero, so that the first one written is seen at once.
  for (std::size_t i = 46; i + 1 < cue.size(); i += 2) {
    cue[i] = 0xE8;
    cue[i + 1] = 0x03;
  }
  const CueDirectory directory(cue);
  const auto outputFile = directory.path() / "output.raw";
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", outputFile.string().c_str(), 1);
  AudioOutput output;
  for (auto _ : state) {
    auto player = std::make_unique<CuePlayer>(output);
    if (!player->AllocateCueBuffer(kDefaultBufferSize)) {
      state.SkipWithError("no buffer");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    player->LoadCue(CueKind::LimitStartsOrDrops, 50);
    if (player->PlayLoadedCue().count() == 0) {
      state.SkipWithError("no disk audio device");
      return;
    }
    while (!HoldsSound(outputFile)) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const auto first = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(first - start).count());
    player.reset();  // halts the cue: nothing left to play out
    output.CloseIfSilent();
  }
}
BENCHMARK(BM_CueRequestToFirstSampleAtClosedDevice)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3);

}  // namespace
