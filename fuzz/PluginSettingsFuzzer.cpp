// A dashwatch-telemetry.ini of any bytes: whatever the reader makes of it is a usable server
// setting, every warning is one printable line for the game's log, and the values read
// survive being written into a file of their own and read again, without a warning.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "server/AllowedOrigin.h"
#include "server/IpAddress.h"
#include "server/ServerSettings.h"

namespace dashwatch::fuzz {
namespace {

using plugin::ServerSettings;

constexpr std::size_t kLongestWarning = 400;

bool IsOneLogLine(const std::string& text) {
  if (text.empty() || text.size() > kLongestWarning) return false;
  for (const char c : text) {
    if (c < 0x20 || c >= 0x7F) return false;
  }
  return true;
}

void CheckUsable(const ServerSettings& settings) {
  Check(plugin::ParseIpAddress(settings.address).has_value(), "the address read is none");
  Check(settings.port >= 1, "port 0 read");
  if (!settings.allowOrigin.empty()) {
    const auto again = plugin::NormalizeAllowedOrigin(settings.allowOrigin);
    Check(again && *again == settings.allowOrigin, "the origin read does not stay as it is");
  }
}

std::string FileOf(const ServerSettings& settings) {
  return "[Server]\r\nAddress=" + settings.address + "\r\nPort=" + std::to_string(settings.port) +
         "\r\nAllowOrigin=" + settings.allowOrigin + "\r\n";
}

}  // namespace
}  // namespace dashwatch::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dashwatch::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> warnings;
  const ServerSettings settings = dashwatch::plugin::ReadServerSettings(text, warnings);
  CheckUsable(settings);
  for (const std::string& warning : warnings) {
    Check(IsOneLogLine(warning), "a warning is not one printable line");
  }

  std::vector<std::string> again;
  std::vector<std::string> secondWarnings;
  Check(dashwatch::plugin::ReadServerSettings(text, secondWarnings) == settings &&
            secondWarnings == warnings,
        "the same text reads differently");
  Check(dashwatch::plugin::ReadServerSettings(FileOf(settings), again) == settings,
        "the values changed on writing and reading again");
  Check(again.empty(), "values that were read give a warning when written");
  return 0;
}
