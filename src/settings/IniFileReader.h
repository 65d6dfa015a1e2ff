#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "IniContent.h"

namespace dashwatch::settings {

// Decodes a settings file's bytes: a leading byte-order mark is skipped, the rest must be
// UTF-8 throughout. Throws SettingsError naming path when it is not.
IniContent DecodeIniBytes(std::string_view bytes, const std::filesystem::path& path);

// The file's content, or nothing when there is no file at path. Throws SettingsError when
// the file exists but cannot be read or decoded.
std::optional<IniContent> ReadIniFile(const std::filesystem::path& path);

}  // namespace dashwatch::settings
