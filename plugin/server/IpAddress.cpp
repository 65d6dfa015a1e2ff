#include "server/IpAddress.h"

#include <cstddef>

#include "server/AsciiText.h"

namespace dashwatch::plugin {
namespace {

constexpr std::size_t kLongestAddressText = 64;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::array<std::uint8_t, 4>> ParseIpv4(std::string_view text) {
  std::array<std::uint8_t, 4> bytes{};
  std::size_t octet = 0;
  std::size_t i = 0;
  while (true) {
    const std::size_t begin = i;
    int value = 0;
    while (i < text.size() && IsDigit(text[i]) && i - begin < 3)
      value = value * 10 + (text[i++] - '0');
    const std::size_t digits = i - begin;
    if (digits == 0 || value > 255 || (digits > 1 && text[begin] == '0')) return std::nullopt;
    bytes[octet++] = static_cast<std::uint8_t>(value);
    if (octet == 4) return i == text.size() ? std::optional(bytes) : std::nullopt;
    if (i == text.size() || text[i] != '.') return std::nullopt;
    ++i;
  }
}

// One group of one to four hex digits.
std::optional<std::uint16_t> ParseHexGroup(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  unsigned value = 0;
  for (const char c : text) {
    const int digit = HexValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return static_cast<std::uint16_t>(value);
}

// The groups before and after "::" (at most one) and an IPv4 tail in the last 32 bits.
std::optional<std::array<std::uint8_t, 16>> ParseIpv6(std::string_view text) {
  std::array<std::uint16_t, 8> groups{};
  std::size_t count = 0;
  std::optional<std::size_t> gap;  // how many groups stand before "::"
  std::size_t i = 0;
  if (text.starts_with("::")) {
    gap = 0;
    i = 2;
  }
  while (i < text.size()) {
    const std::size_t end = text.find(':', i);
    const std::string_view piece = text.substr(i, end == std::string_view::npos ? end : end - i);
    if (piece.find('.') != std::string_view::npos) {
      const auto ipv4 = ParseIpv4(piece);
      if (!ipv4 || end != std::string_view::npos || count > 6) return std::nullopt;
      groups[count++] = static_cast<std::uint16_t>((*ipv4)[0] << 8 | (*ipv4)[1]);
      groups[count++] = static_cast<std::uint16_t>((*ipv4)[2] << 8 | (*ipv4)[3]);
      break;
    }
    const auto group = ParseHexGroup(piece);
    if (!group || count == 8) return std::nullopt;
    groups[count++] = *group;
    if (end == std::string_view::npos) break;
    i = end + 1;
    if (i < text.size() && text[i] == ':') {
      if (gap) return std::nullopt;
      gap = count;
      ++i;
    } else if (i == text.size()) {
      return std::nullopt;  // a single ':' at the end
    }
  }
  if (gap ? count > 7 : count != 8) return std::nullopt;
  std::array<std::uint16_t, 8> expanded{};
  const std::size_t before = gap.value_or(count);
  for (std::size_t g = 0; g < before; ++g) expanded[g] = groups[g];
  for (std::size_t g = before; g < count; ++g) expanded[8 - (count - g)] = groups[g];
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t g = 0; g < 8; ++g) {
    bytes[2 * g] = static_cast<std::uint8_t>(expanded[g] >> 8);
    bytes[2 * g + 1] = static_cast<std::uint8_t>(expanded[g] & 0xFF);
  }
  return bytes;
}

}  // namespace

std::optional<IpAddress> ParseIpAddress(std::string_view text) {
  if (text.size() > kLongestAddressText) return std::nullopt;
  if (EqualsIgnoringCase(text, "localhost")) return IpAddress{false, {127, 0, 0, 1}};
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
    text = text.substr(1, text.size() - 2);
    if (text.find(':') == std::string_view::npos) return std::nullopt;
  }
  if (text.find(':') != std::string_view::npos) {
    const auto bytes = ParseIpv6(text);
    if (!bytes) return std::nullopt;
    return IpAddress{true, *bytes};
  }
  const auto bytes = ParseIpv4(text);
  if (!bytes) return std::nullopt;
  IpAddress address;
  for (std::size_t b = 0; b < 4; ++b) address.bytes[b] = (*bytes)[b];
  return address;
}

bool IsLoopback(const IpAddress& address) {
  const auto& b = address.bytes;
  if (!address.isV6) return b[0] == 127;
  bool zerosBefore = true;
  for (std::size_t i = 0; i < 10; ++i) zerosBefore = zerosBefore && b[i] == 0;
  if (!zerosBefore) return false;
  if (b[10] == 0xFF && b[11] == 0xFF) return b[12] == 127;  // ::ffff:127.x.x.x
  bool onlyLastIsOne = b[15] == 1;
  for (std::size_t i = 10; i < 15; ++i) onlyLastIsOne = onlyLastIsOne && b[i] == 0;
  return onlyLastIsOne;
}

}  // namespace dashwatch::plugin
