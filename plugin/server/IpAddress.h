#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dashwatch::plugin {

// An IPv4 or IPv6 address as its bytes in network order (IPv4 in the first four).
struct IpAddress {
  bool isV6 = false;
  std::array<std::uint8_t, 16> bytes{};
};

// A listen address as a user writes it: an IPv4 dotted quad ("127.0.0.1", no leading zeros),
// an IPv6 literal ("::1", "[::1]", "::ffff:127.0.0.1"; no zone), or "localhost" (any case),
// which is 127.0.0.1. Anything else, host names included, is none.
std::optional<IpAddress> ParseIpAddress(std::string_view text);

// 127.0.0.0/8, ::1 and ::ffff:127.0.0.0/104.
bool IsLoopback(const IpAddress& address);

}  // namespace dashwatch::plugin
