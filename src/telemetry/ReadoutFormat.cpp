/*
 * Formats numbers with std::to_chars into fixed local buffers, so the locale plays no part, then
 * pads or cuts the text.
 */
#include "ReadoutFormat.h"

#include <array>
#include <charconv>

namespace dashwatch::telemetry {

std::string PrintInteger(std::int32_t value, int width) {
  // The longest value, -2147483648, takes 11 characters.
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  std::string text(digits.data(), end);
  // The size is compared as a signed int, so a zero or negative width simply adds no padding.
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string PrintOneDecimal(float value) {
  // The largest float needs 39 digits before the point.
  std::array<char, 64> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                 static_cast<double>(value), std::chars_format::fixed, 1)
                       .ptr;
  return std::string(digits.data(), end);
}

std::string CutToReadoutLength(std::string text) {
  if (text.size() > kMaxReadoutLength) text.resize(kMaxReadoutLength);
  return text;
}

}  // namespace dashwatch::telemetry
