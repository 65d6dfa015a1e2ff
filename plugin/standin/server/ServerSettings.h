#pragma once
// TEMPORARY stand-in (see plugin/standin/README.md): the server's settings interface.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dashwatch::plugin {

inline constexpr std::string_view kServerSettingsFileName = "dashwatch-telemetry.ini";

struct ServerSettings {
  std::string address = "127.0.0.1";
  std::uint16_t port = 25555;
  std::string allowOrigin;

  bool operator==(const ServerSettings&) const = default;
};

ServerSettings ReadServerSettings(std::string_view fileText, std::vector<std::string>& warnings);
ServerSettings ReadServerSettingsFile(const std::filesystem::path& path,
                                      std::vector<std::string>& warnings);

}  // namespace dashwatch::plugin
