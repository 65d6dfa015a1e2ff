// PlayCue as a limit change runs it on the user-interface thread: zero the default
// 1 024 000-byte CueBuffer, read a 1-second cue, scale it to volume 50 and hand it to the
// player. SDL's dummy driver stands in for the sound card.
#include <filesystem>
#include <random>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "sound/AudioOutput.h"
#include "sound/CuePlayer.h"

namespace {

using dashwatch::sound::AudioOutput;
using dashwatch::sound::CuePlayer;

class NoMessages : public dashwatch::sound::MessageBoxes {
 public:
  void ShowError(const std::string&) override {}
};

// A working directory holding data/se1.wav for the run of one benchmark.
class CueDirectory {
 public:
  explicit CueDirectory(const std::filesystem::path& cue)
      : previous_(std::filesystem::current_path()),
        path_(std::filesystem::temp_directory_path() /
              ("dashwatch-cue-bench-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(path_ / "data");
    std::filesystem::copy_file(cue, path_ / "data" / "se1.wav");
    std::filesystem::current_path(path_);
  }
  ~CueDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

void BM_PlayCueDefaultBufferOneSecondHalfVolume(benchmark::State& state) {
  // The alarm sound of the source tree is a 1-second WAV in the cue layout.
  const auto cue = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "se3.wav";
  if (!std::filesystem::exists(cue)) {
    state.SkipWithError("data/se3.wav of the source tree not found");
    return;
  }
  const CueDirectory directory(cue);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioOutput output;
  NoMessages messages;
  CuePlayer player(output, messages);
  if (!output.IsOpen() || !player.AllocateCueBuffer(1024000)) {
    state.SkipWithError("no dummy audio device or no buffer");
    return;
  }
  for (auto _ : state) {
    player.PlayCue(1, 50);
    benchmark::DoNotOptimize(player.CueBuffer());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlayCueDefaultBufferOneSecondHalfVolume)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
