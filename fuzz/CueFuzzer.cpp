// A cue file of any bytes, loaded into a cue buffer of a size the fuzzer also picks (from
// none at all through 46 bytes and below to a little more than the file), at a volume of 0
// to 100, through the real LoadCue and PlayLoadedCue: read from data/se1.wav, scaled, handed
// to the mixer (SDL's dummy driver). The buffer is allocated with exactly its size, so
// AddressSanitizer sees any byte touched outside it. Input layout: the file, then (consumed from
// the end) the buffer size pick and the volume, so a plain WAV file is a good seed as it stands.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "sound/AudioOutput.h"
#include "sound/CuePlayer.h"
#include "sound/RiffImage.h"

namespace dashwatch::fuzz {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kSamplesOffset = 46;

struct Sound {
  sound::AudioOutput output;
  sound::CuePlayer player{output};
};

Sound& TheSound() {
  static Sound sound;
  return sound;
}

void WriteCueFile(const Bytes& file) {
  std::ofstream out("data/se1.wav", std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  Check(out.good(), "cannot write data/se1.wav");
}

// The file as the buffer should hold it before any scaling: cut to the buffer, zeros behind.
Bytes Loaded(const Bytes& file, std::size_t bufferSize) {
  Bytes loaded(bufferSize, 0);
  std::copy_n(file.begin(), std::min(file.size(), bufferSize), loaded.begin());
  return loaded;
}

std::int16_t SampleAt(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

// Either the loaded image untouched, or its samples scaled, each truncated toward zero.
void CheckBuffer(const Bytes& loaded, const std::uint8_t* buffer, int volume) {
  const std::size_t size = loaded.size();
  if (std::equal(loaded.begin(), loaded.end(), buffer)) return;
  Check(size >= kSamplesOffset, "a buffer smaller than the header was changed");
  Check(volume != 100, "the image changed at volume 100");
  const std::uint64_t samples = sound::ReadUint32Le(loaded.data() + 42) / 2;
  Check(kSamplesOffset + 2 * samples <= size, "samples were scaled that do not fit");
  Check(std::equal(loaded.begin(), loaded.begin() + kSamplesOffset, buffer), "the header changed");
  for (std::uint64_t i = 0; i < samples; ++i) {
    const std::size_t at = kSamplesOffset + 2 * i;
    Check(SampleAt(buffer + at) == SampleAt(loaded.data() + at) * volume / 100,
          "a sample was scaled wrongly");
  }
  const std::size_t end = kSamplesOffset + 2 * samples;
  Check(std::equal(loaded.begin() + end, loaded.end(), buffer + end),
        "bytes behind the samples changed");
}

}  // namespace
}  // namespace dashwatch::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A working directory of its own holding data/se1.wav, in memory where there is such a
  // folder (a file rewritten on disk is flushed at every close); SDL plays into nothing.
  std::error_code error;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                         ? "/dev/shm"
                                         : std::filesystem::temp_directory_path();
  std::string dir = base / "dashwatch-fuzz-cue-XXXXXX";
  if (mkdtemp(dir.data()) == nullptr || chdir(dir.c_str()) != 0) return 1;
  std::filesystem::create_directory("data");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  static const struct Remove {
    std::string dir;
    ~Remove() {
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
    }
  } remove{dir};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dashwatch::fuzz;
  FuzzedDataProvider provider(data, size);
  const int volume = provider.ConsumeIntegralInRange<int>(0, 100);
  const auto sizePick = provider.ConsumeIntegral<std::uint32_t>();
  // Exactly its size on the heap: an overread of the file image shows at once too.
  const Bytes file = provider.ConsumeRemainingBytes<std::uint8_t>();
  const std::size_t bufferSize =
      (sizePick & 0x80000000U) != 0 ? sizePick % 64 : sizePick % (file.size() + 65);

  dashwatch::sound::ClaimedDataEnd(file.data(), file.size());
  WriteCueFile(file);
  Sound& sound = TheSound();
  Check(sound.player.AllocateCueBuffer(static_cast<std::int32_t>(bufferSize)), "no buffer");
  std::uint8_t* buffer = sound.player.CueBuffer();
  using dashwatch::sound::CueBufferProblem;
  const CueBufferProblem problem =
      sound.player.LoadCue(dashwatch::sound::CueKind::LimitStartsOrDrops, volume);
  sound.player.PlayLoadedCue();

  const Bytes loaded = Loaded(file, bufferSize);
  CheckBuffer(loaded, buffer, volume);
  Check((problem == CueBufferProblem::FileOverBuffer) == (file.size() > bufferSize),
        "a cut file was not reported as cut, or a whole one was");
  if (problem != CueBufferProblem::None) {
    Check(std::equal(loaded.begin(), loaded.end(), buffer), "scaled despite a size problem");
  }
  // Scaling again at any volume stays inside the buffer too.
  dashwatch::sound::ClaimedDataEnd(buffer, bufferSize);
  sound.player.ScaleVolume(buffer, volume);
  return 0;
}
