#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dashwatch::plugin {

inline constexpr std::string_view kServerSettingsFileName = "dashwatch-telemetry.ini";
inline constexpr std::size_t kMaxServerSettingsFileSize = 64 * 1024;

// [Server] of dashwatch-telemetry.ini beside the library.
struct ServerSettings {
  std::string address = "127.0.0.1";  // an IPv4 or IPv6 literal, or "localhost"
  std::uint16_t port = 25555;         // 0 (only from code, for tests): any free port
  std::string allowOrigin;            // empty: no CORS header

  bool operator==(const ServerSettings&) const = default;
};

// The settings in the file's text (UTF-8, a byte-order mark allowed). A value that does not
// read keeps its default and adds a warning for the game's log naming the line. Never throws.
ServerSettings ReadServerSettings(std::string_view fileText, std::vector<std::string>& warnings);

// The settings in the file at path: no file gives the defaults and no warning; a file that
// cannot be read, or is larger than kMaxServerSettingsFileSize, gives the defaults and a
// warning. Never throws.
ServerSettings ReadServerSettingsFile(const std::filesystem::path& path,
                                      std::vector<std::string>& warnings);

}  // namespace dashwatch::plugin
