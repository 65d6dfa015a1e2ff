#pragma once

#include <filesystem>
#include <stdexcept>

#include "SettingsValues.h"

namespace dashwatch::settings {

// A settings file that cannot be read, decoded or written; the message is Japanese and
// names the file's path.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Dashwatch.ini" in the given directory (the running executable's).
std::filesystem::path SettingsFilePath(const std::filesystem::path& executableDirectory);

// Reads the file (no file: every default), then writes its content back at once unchanged.
// Throws SettingsError; never falls back to defaults on a file that exists but cannot be read.
SettingsValues LoadSettingsFile(const std::filesystem::path& path);

// Writes the ten entries in save order, as if the file had been deleted first; the previous
// file is replaced atomically. Throws SettingsError.
void SaveSettingsFile(const std::filesystem::path& path, const SettingsValues& values);

}  // namespace dashwatch::settings
