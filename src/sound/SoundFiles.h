#pragma once

#include <filesystem>
#include <string_view>

namespace dashwatch::sound {

// How an installed program's files lie around its executable.
enum class InstallLayout {
  Unix,     // <prefix>/bin/Dashwatch beside <prefix>/share/dashwatch/data/
  Windows,  // Dashwatch.exe with data\ beside it
};

#ifdef _WIN32
inline constexpr InstallLayout kThisInstallLayout = InstallLayout::Windows;
#else
inline constexpr InstallLayout kThisInstallLayout = InstallLayout::Unix;
#endif

// The folder holding the installed copy of the sounds for a program in executableDirectory.
std::filesystem::path InstalledSoundDirectory(const std::filesystem::path& executableDirectory,
                                              InstallLayout layout = kThisInstallLayout);

// data/<fileName> under the current directory comes first, as the user may put sounds of
// their own there; a file missing there is taken from the installed folder (none when that
// is empty). Where neither has it, the open fails and the sound is silent, as before.
std::filesystem::path ChooseSoundFile(std::string_view fileName, bool presentUnderCurrentDirectory,
                                      const std::filesystem::path& installedDirectory);

// The places the program's sounds (se1.wav, se2.wav, se3.wav) are looked up in.
class SoundFiles {
 public:
  // No installed folder: only data/ under the current directory.
  SoundFiles() = default;
  explicit SoundFiles(std::filesystem::path installedDirectory);

  // Looked up afresh on every call: a file may come or go while the program runs.
  std::filesystem::path Locate(std::string_view fileName) const;

 private:
  std::filesystem::path installedDirectory_;
};

}  // namespace dashwatch::sound
