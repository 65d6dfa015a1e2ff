/*
 * Works out the path a sound is to be opened from, without opening it. Locate does the one disk
 * check and hands the answer to ChooseSoundFile, which decides from its arguments alone. The path
 * returned may name a file that does not exist, so the caller must still handle a failed open.
 */
#include "SoundFiles.h"

#include <system_error>
#include <utility>

namespace dashwatch::sound {

namespace {

std::filesystem::path UnderCurrentDirectory(std::string_view fileName) {
  return std::filesystem::path("data") / fileName;
}

}  // namespace

std::filesystem::path InstalledSoundDirectory(const std::filesystem::path& executableDirectory,
                                              InstallLayout layout) {
  if (layout == InstallLayout::Windows) {
    return executableDirectory / "data";
  }
  // The ".." is folded as text, without looking at the disk: /usr/bin gives
  // /usr/share/dashwatch/data.
  return (executableDirectory / ".." / "share" / "dashwatch" / "data").lexically_normal();
}

std::filesystem::path ChooseSoundFile(std::string_view fileName, bool presentUnderCurrentDirectory,
                                      const std::filesystem::path& installedDirectory) {
  if (presentUnderCurrentDirectory || installedDirectory.empty()) {
    return UnderCurrentDirectory(fileName);
  }
  return installedDirectory / fileName;
}

SoundFiles::SoundFiles(std::filesystem::path installedDirectory)
    : installedDirectory_(std::move(installedDirectory)) {}

std::filesystem::path SoundFiles::Locate(std::string_view fileName) const {
  std::error_code unknown;  // a place that cannot be examined counts as one without the file
  // With an error_code, exists returns false on an error instead of throwing.
  const bool present = std::filesystem::exists(UnderCurrentDirectory(fileName), unknown);
  return ChooseSoundFile(fileName, present, installedDirectory_);
}

}  // namespace dashwatch::sound
