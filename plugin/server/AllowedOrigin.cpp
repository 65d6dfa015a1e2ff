#include "server/AllowedOrigin.h"

#include <cstddef>

#include "server/AsciiText.h"

namespace dashwatch::plugin {
namespace {

constexpr std::size_t kLongestOrigin = 255;

bool IsAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsScheme(std::string_view text) {
  if (text.empty() || !IsAlpha(text.front())) return false;
  for (const char c : text) {
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

bool IsHostName(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsAlpha(c) && !IsDigit(c) && c != '-' && c != '.' && c != '_' && c != '~') return false;
  }
  return true;
}

bool IsBracketedIpv6(std::string_view text) {
  if (text.size() < 4 || text.front() != '[' || text.back() != ']') return false;
  for (const char c : text.substr(1, text.size() - 2)) {
    if (!IsDigit(c) && !(LowerAscii(c) >= 'a' && LowerAscii(c) <= 'f') && c != ':' && c != '.') {
      return false;
    }
  }
  return true;
}

bool IsPort(std::string_view text) {
  if (text.empty() || text.size() > 5) return false;
  long value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

bool IsHostAndPort(std::string_view text) {
  std::string_view host = text;
  const std::size_t colon = text.rfind(':');
  const std::size_t bracket = text.rfind(']');
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    if (!IsPort(text.substr(colon + 1))) return false;
    host = text.substr(0, colon);
  }
  return IsHostName(host) || IsBracketedIpv6(host);
}

}  // namespace

std::optional<std::string> NormalizeAllowedOrigin(std::string_view text) {
  if (text == "*") return std::string(text);
  if (EqualsIgnoringCase(text, "null")) return std::string("null");
  if (text.size() > kLongestOrigin) return std::nullopt;
  // As copied from a browser's address bar: one slash after the origin names the same origin.
  if (text.ends_with('/') && !text.ends_with("//")) text.remove_suffix(1);
  const std::size_t separator = text.find("://");
  if (separator == std::string_view::npos) return std::nullopt;
  if (!IsScheme(text.substr(0, separator)) || !IsHostAndPort(text.substr(separator + 3))) {
    return std::nullopt;
  }
  return LowerAscii(text);
}

}  // namespace dashwatch::plugin
