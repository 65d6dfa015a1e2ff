#include "IniLookups.h"

#include <array>
#include <charconv>
#include <limits>

namespace dashwatch::settings {

namespace {

std::optional<unsigned> DigitValue(char c, unsigned base) {
  unsigned value = base;
  if (c >= '0' && c <= '9') value = static_cast<unsigned>(c - '0');
  if (base == 16 && c >= 'a' && c <= 'f') value = static_cast<unsigned>(c - 'a' + 10);
  if (base == 16 && c >= 'A' && c <= 'F') value = static_cast<unsigned>(c - 'A' + 10);
  if (value >= base) return std::nullopt;
  return value;
}

// Removes a hexadecimal prefix ("0x", "0X", "x", "X" or "$") and says whether there was one.
bool RemoveHexPrefix(std::string_view& text) {
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    return true;
  }
  if (text.starts_with('x') || text.starts_with('X') || text.starts_with('$')) {
    text.remove_prefix(1);
    return true;
  }
  return false;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  bool negative = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const unsigned base = RemoveHexPrefix(text) ? 16 : 10;
  if (text.empty()) return std::nullopt;

  const std::uint64_t limit =
      negative ? std::uint64_t{1} << 31 : std::uint64_t{std::numeric_limits<std::int32_t>::max()};
  std::uint64_t magnitude = 0;
  for (const char c : text) {
    const auto digit = DigitValue(c, base);
    if (!digit) return std::nullopt;
    magnitude = magnitude * base + *digit;  // stays far below 2^64: checked against limit
    if (magnitude > limit) return std::nullopt;
  }
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::string ReadText(const IniContent& content, std::string_view section, std::string_view key,
                     std::string_view defaultValue) {
  return std::string(content.FindValue(section, key).value_or(defaultValue));
}

std::int32_t ReadInteger(const IniContent& content, std::string_view section, std::string_view key,
                         std::int32_t defaultValue) {
  const auto text = content.FindValue(section, key);
  if (!text) return defaultValue;
  return ParseInt32(*text).value_or(defaultValue);
}

bool ReadBoolean(const IniContent& content, std::string_view section, std::string_view key,
                 bool defaultValue) {
  return ReadInteger(content, section, key, defaultValue ? 1 : 0) != 0;
}

void WriteInteger(IniContent& content, std::string_view section, std::string_view key,
                  std::int32_t value) {
  std::array<char, 16> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  content.SetValue(
      section, key,
      std::string_view(digits.data(), static_cast<std::size_t>(result.ptr - digits.data())));
}

void WriteBoolean(IniContent& content, std::string_view section, std::string_view key, bool value) {
  content.SetValue(section, key, value ? "1" : "0");
}

}  // namespace dashwatch::settings
