#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace dashwatch::settings {

// The error messages of the settings file, each naming the file, in the user's language
// (English source texts, translated as "SettingsMessages"). They end without a full stop:
// the application's error box appends "." to a message ending in a letter.

// The file exists but cannot be opened or read.
std::string ReadFailedMessage(const std::filesystem::path& path);

// The file's bytes are not UTF-8; bytePosition counts from 1 at the file's first byte. The
// message says what to do about it.
std::string NotUtf8Message(const std::filesystem::path& path, std::size_t bytePosition);

// The file exists but refuses to be written.
std::string NotWritableMessage(const std::filesystem::path& path);

// There is no file and the directory refuses a new one.
std::string CannotCreateMessage(const std::filesystem::path& path);

// Writing failed and the previous file is kept as it was.
std::string WriteFailedMessage(const std::filesystem::path& path);

// Overwriting in place failed after the previous bytes were touched.
std::string WriteBrokenMessage(const std::filesystem::path& path);

}  // namespace dashwatch::settings
