#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace dashwatch::sound {

// Opens a file for reading as raw bytes ("rb"); null when it cannot be opened. Takes the
// path as the system names files, so that a folder name outside ASCII opens on Windows too.
std::FILE* OpenForReading(const std::filesystem::path& path);

// The path as SDL's file functions take it: UTF-8 on Windows, the file system's bytes
// elsewhere.
std::string SdlFileName(const std::filesystem::path& path);

}  // namespace dashwatch::sound
