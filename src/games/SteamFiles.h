#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Reading Steam's files and naming its folders, shared by the libraries' and the games' search.
namespace dashwatch::games {

// A text file's bytes, up to a bound far above any Steam file (16 MiB); empty when it cannot be
// read or is larger.
std::string ReadSmallFile(const std::filesystem::path& file);

// The folder's canonical name where it can be found (symlinks resolved), as written
// otherwise: the key by which two names of one folder are one.
std::filesystem::path SameFolderKey(const std::filesystem::path& folder);

// A path from UTF-8 text, as Steam writes its files on every system.
std::filesystem::path PathFromUtf8(std::string_view text);

}  // namespace dashwatch::games
