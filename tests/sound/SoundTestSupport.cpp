#include "SoundTestSupport.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include <SDL.h>

#include "CueSounds.h"
#include "WavImage.h"

namespace dashwatch::sound::test {

TempWorkDir::TempWorkDir() : previous_(std::filesystem::current_path()) {
  std::random_device random;
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const auto candidate =
        std::filesystem::temp_directory_path() / ("dashwatch-sound-" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
    }
  }
  if (path_.empty()) {
    throw std::runtime_error("cannot make a temporary directory");
  }
  std::filesystem::current_path(path_);
}

TempWorkDir::~TempWorkDir() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempWorkDir::Write(const std::filesystem::path& relative,
                        const std::vector<std::uint8_t>& bytes) const {
  const auto target = path_ / relative;
  std::filesystem::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    throw std::runtime_error("cannot write " + target.string());
  }
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> WavOf(const std::vector<std::int16_t>& samples) {
  return wavgen::MakeWavImage(samples, wavgen::kSampleRate);
}

void UseAudioDriver(const char* driver) {
  SDL_setenv("SDL_AUDIODRIVER", driver, 1);
}

}  // namespace dashwatch::sound::test
