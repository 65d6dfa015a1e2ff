#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dashwatch::sound::test {

// A fresh directory for one test, made the current directory while the object lives,
// so that the cue files are looked up as data/se1.wav under it. Removed afterwards.
class TempWorkDir {
 public:
  TempWorkDir();
  ~TempWorkDir();
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to `relative` under the directory, creating folders on the way.
  void Write(const std::filesystem::path& relative, const std::vector<std::uint8_t>& bytes) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);

// A mono 44.1 kHz image in the cue layout.
std::vector<std::uint8_t> WavOf(const std::vector<std::int16_t>& samples);

// Selects the SDL audio driver for the next AudioOutput of this process.
void UseAudioDriver(const char* driver);

}  // namespace dashwatch::sound::test
