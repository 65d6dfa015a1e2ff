#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "server/ServerSettings.h"

namespace dashwatch::plugin {
namespace {

std::string Unreadable(const std::string& why) {
  return std::string(kServerSettingsFileName) + " " + why + "; the defaults are used";
}

}  // namespace

ServerSettings ReadServerSettingsFile(const std::filesystem::path& path,
                                      std::vector<std::string>& warnings) {
  try {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (error || status.type() != std::filesystem::file_type::regular) {
      warnings.push_back(Unreadable("is not a file that can be read"));
      return {};
    }
    std::ifstream file(path, std::ios::binary);
    // One byte more than allowed tells a file that is too large, whatever its size says.
    std::string text(kMaxServerSettingsFileSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad() || (!file && !file.eof())) {
      warnings.push_back(Unreadable("cannot be read"));
      return {};
    }
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxServerSettingsFileSize) {
      warnings.push_back(Unreadable("is larger than " +
                                    std::to_string(kMaxServerSettingsFileSize / 1024) + " KiB"));
      return {};
    }
    return ReadServerSettings(text, warnings);
  } catch (...) {
    return {};
  }
}

}  // namespace dashwatch::plugin
