#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "server/AllowedOrigin.h"
#include "server/AsciiText.h"
#include "server/IpAddress.h"
#include "server/ServerSettings.h"

namespace dashwatch::plugin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The file's lines, ended by CRLF, LF or a lone CR, numbered from 1.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : rest_(text) {}

  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find_first_of("\r\n");
    line = rest_.substr(0, end);
    std::size_t skip = end == std::string_view::npos ? rest_.size() : end + 1;
    if (end != std::string_view::npos && rest_[end] == '\r' && skip < rest_.size() &&
        rest_[skip] == '\n') {
      ++skip;
    }
    rest_.remove_prefix(skip);
    ++number_;
    return true;
  }
  std::size_t Number() const { return number_; }

 private:
  std::string_view rest_;
  std::size_t number_ = 0;
};

// A ';' or '#' after a blank starts a comment at the end of a value.
std::string_view WithoutEndComment(std::string_view value) {
  for (std::size_t i = 1; i < value.size(); ++i) {
    if ((value[i] == ';' || value[i] == '#') && (value[i - 1] == ' ' || value[i - 1] == '\t')) {
      return TrimBlanks(value.substr(0, i));
    }
  }
  return value;
}

std::optional<std::uint16_t> ReadPort(std::string_view text) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < 1 || value > 65535) {
    return std::nullopt;
  }
  return static_cast<std::uint16_t>(value);
}

class SettingsReader {
 public:
  explicit SettingsReader(std::vector<std::string>& warnings) : warnings_(warnings) {}

  ServerSettings Read(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
      line_ = 1;
      Warn(
          "the file is UTF-16 (Notepad's \"Unicode\"); save it as UTF-8 or ANSI. The "
          "defaults are used");
      return settings_;
    }
    LineCursor lines(text);
    std::string_view line;
    while (lines.Next(line)) {
      line_ = lines.Number();
      ReadLine(TrimBlanks(line));
    }
    return settings_;
  }

 private:
  void ReadLine(std::string_view line) {
    if (line.empty() || line.front() == ';' || line.front() == '#') return;
    if (line.front() == '[') {
      line = TrimBlanks(WithoutEndComment(line));
      if (line.back() != ']') return Warn("is not a section header like [Server]; ignored");
      inServer_ = EqualsIgnoringCase(TrimBlanks(line.substr(1, line.size() - 2)), "Server");
      inSection_ = true;
      return;
    }
    const std::size_t equals = line.find('=');
    if (!inSection_) {
      return Warn(QuotedForLog(line) + " comes before any section; put it under [Server]");
    }
    if (!inServer_) return;  // other sections belong to others
    if (equals == std::string_view::npos)
      return Warn(QuotedForLog(line) + " is not a setting; ignored");
    const std::string_view key = TrimBlanks(line.substr(0, equals));
    const std::string_view value = WithoutEndComment(TrimBlanks(line.substr(equals + 1)));
    if (EqualsIgnoringCase(key, "Address")) return ReadAddress(value);
    if (EqualsIgnoringCase(key, "Port")) return ReadPortValue(value);
    if (EqualsIgnoringCase(key, "AllowOrigin")) return ReadAllowOrigin(value);
    Warn("the setting " + QuotedForLog(key) +
         " is not known (Address, Port, AllowOrigin); ignored");
  }

  void ReadAddress(std::string_view value) {
    const ServerSettings defaults;
    if (ParseIpAddress(value)) {
      settings_.address = value;
      return;
    }
    settings_.address = defaults.address;
    Warn("Address " + QuotedForLog(value) + " is not an IPv4 or IPv6 address or localhost; " +
         defaults.address + " is used");
  }

  void ReadPortValue(std::string_view value) {
    const ServerSettings defaults;
    if (const auto port = ReadPort(value)) {
      settings_.port = *port;
      return;
    }
    settings_.port = defaults.port;
    Warn("Port " + QuotedForLog(value) + " is not a port number from 1 to 65535; " +
         std::to_string(defaults.port) + " is used");
  }

  void ReadAllowOrigin(std::string_view value) {
    if (value.empty()) {
      settings_.allowOrigin.clear();
      return;
    }
    if (auto origin = NormalizeAllowedOrigin(value)) {
      settings_.allowOrigin = std::move(*origin);
      return;
    }
    settings_.allowOrigin.clear();
    Warn("AllowOrigin " + QuotedForLog(value) +
         " is not *, null or an origin like http://192.168.1.20:8080 (no path); no "
         "Access-Control-Allow-Origin is sent");
  }

  void Warn(const std::string& what) {
    warnings_.push_back(std::string(kServerSettingsFileName) + ", line " + std::to_string(line_) +
                        ": " + what);
  }

  std::vector<std::string>& warnings_;
  ServerSettings settings_;
  std::size_t line_ = 0;
  bool inSection_ = false;
  bool inServer_ = false;
};

}  // namespace

ServerSettings ReadServerSettings(std::string_view fileText, std::vector<std::string>& warnings) {
  try {
    return SettingsReader(warnings).Read(fileText);
  } catch (...) {
    return {};  // only when memory runs out: the defaults
  }
}

}  // namespace dashwatch::plugin
