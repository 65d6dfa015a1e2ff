#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace dashwatch::plugininstall {

// What a game's plugins folder holds under the plugin's name, against the version Dashwatch
// carries.
enum class PluginState {
  NotInstalled,  // no file of that name
  SameVersion,
  Older,       // ours, of an older version: an update replaces it
  Newer,       // ours, of a newer version (a newer Dashwatch put it there)
  NotOurs,     // a file of that name without the marker, or not a regular file
  Unreadable,  // there, but it could not be read
};

// A plugin is a few MB; a larger file of that name is not ours and is not read.
inline constexpr std::uintmax_t kLargestPluginBytes = 64u * 1024u * 1024u;

// A file read in full as far as it may be ours.
struct PluginFileReading {
  enum class Kind { Missing, Ours, NotOurs, Unreadable };
  Kind kind = Kind::Missing;
  std::string version;    // Ours: the marked version
  std::string bytes;      // Ours: the whole file
  std::error_code error;  // Unreadable: the system's reason
};

PluginFileReading ReadPluginFile(const std::filesystem::path& file);

// The version that a plugin file carries (the one Dashwatch brings, say); nothing when the
// file is missing, unreadable or not ours.
std::optional<std::string> MarkedVersionOf(const std::filesystem::path& file);

// Never throws: a file that cannot be read, or memory that runs out, is Unreadable.
PluginState Inspect(const std::filesystem::path& file, const std::string& carriedVersion);
// The same for a file already read.
PluginState StateOf(const PluginFileReading& reading, const std::string& carriedVersion);

}  // namespace dashwatch::plugininstall
