#include "Conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "ConversionError.h"
#include "ExtendedDecimal.h"

namespace dashwatch::telemetry {
namespace {

ConversionError NotADecimal(std::string_view text) {
  return ConversionError(ConversionError::Problem::NotADecimal, std::string(text));
}

ConversionError NotAnInteger(std::string_view text) {
  return ConversionError(ConversionError::Problem::NotAnInteger, std::string(text));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Powers of ten that an 80-bit extended holds exactly: 5^27 still fits its 64-bit mantissa.
// The fast path below is exact only with that mantissa.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "decimals are read in 80-bit extended precision");
constexpr int kMaxExactPowerOfTen = 27;

constexpr std::array<long double, kMaxExactPowerOfTen + 1> MakePowersOfTen() {
  std::array<long double, kMaxExactPowerOfTen + 1> powers{};
  long double power = 1.0L;
  for (long double& entry : powers) {
    entry = power;
    power *= 10.0L;
  }
  return powers;
}

constexpr auto kPowersOfTen = MakePowersOfTen();

// The common short literals ("87.6543", "8.5E1") without the general parser: at most 19
// significant digits make an exact 64-bit integer, and one multiplication or division by an
// exact power of ten rounds once, so the result is the correctly rounded value (Clinger's
// fast path). Anything else is left to the general reader.
std::optional<long double> FastDecimal(std::string_view text) {
  std::size_t at = 0;
  const bool negative = at < text.size() && text[at] == '-';
  if (negative) ++at;
  std::uint64_t mantissa = 0;
  int significantDigits = 0;
  int exponent = 0;
  bool anyDigit = false;
  const auto takeDigits = [&](bool afterPoint) {
    while (at < text.size() && IsDigit(text[at])) {
      anyDigit = true;
      if (mantissa != 0 || text[at] != '0') ++significantDigits;
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[at] - '0');
      if (afterPoint) --exponent;
      ++at;
      if (significantDigits > 19) return false;
    }
    return true;
  };
  if (!takeDigits(false)) return std::nullopt;
  if (at < text.size() && text[at] == '.') {
    ++at;
    if (!takeDigits(true)) return std::nullopt;
  }
  if (!anyDigit) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    const bool negativeExponent = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    if (at == text.size() || !IsDigit(text[at])) return std::nullopt;
    unsigned written = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), written);
    if (error != std::errc() || end != text.data() + text.size() || written > 1000) {
      return std::nullopt;
    }
    exponent += negativeExponent ? -static_cast<int>(written) : static_cast<int>(written);
    at = text.size();
  }
  if (at != text.size() || exponent > kMaxExactPowerOfTen || exponent < -kMaxExactPowerOfTen) {
    return std::nullopt;
  }
  long double value = static_cast<long double>(mantissa);
  value = exponent >= 0 ? value * kPowersOfTen[exponent] : value / kPowersOfTen[-exponent];
  return negative ? -value : value;
}

// The power of ten of the literal's first significant digit, roughly its magnitude; only
// its sign matters to tell a value too small for the format from one too large.
long long DecimalExponent(std::string_view text) {
  std::size_t at = text.front() == '-' ? 1 : 0;
  long long integerDigits = 0;
  for (std::size_t i = at; i < text.size() && IsDigit(text[i]); ++i) ++integerDigits;
  // The power of ten of the digit being looked at.
  long long position = integerDigits - 1;
  long long firstSignificant = 0;
  bool found = false;
  for (; at < text.size() && (IsDigit(text[at]) || text[at] == '.'); ++at) {
    if (text[at] == '.') continue;
    if (text[at] != '0' && !found) {
      firstSignificant = position;
      found = true;
    }
    --position;
  }
  long long exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    for (; at < text.size() && IsDigit(text[at]) && exponent < 1000000000LL; ++at) {
      exponent = exponent * 10 + (text[at] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return found ? firstSignificant + exponent : 0;
}

}  // namespace

long double ToDecimal(std::string_view text) {
  // Only a number's own characters convert: a sign is '-' only and a digit must follow, so
  // words such as "inf" or "nan" that std::from_chars would take stay errors.
  const std::size_t firstDigit = !text.empty() && text.front() == '-' ? 1 : 0;
  if (firstDigit >= text.size() || !IsDigit(text[firstDigit])) throw NotADecimal(text);
  if (const auto fast = FastDecimal(text)) return *fast;
  long double value = 0.0L;
  const auto [end, error] = ReadExtendedDecimal(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) throw NotADecimal(text);
  if (error == std::errc::result_out_of_range && DecimalExponent(text) < 0) {
    // Too small for the format: the nearest value is zero.
    return text.front() == '-' ? -0.0L : 0.0L;
  }
  if (error != std::errc()) throw NotADecimal(text);
  return value;
}

std::int32_t Truncate(long double value) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  if (std::isnan(value)) return 0;
  if (value >= static_cast<long double>(kMax)) return kMax;
  if (value <= static_cast<long double>(kMin)) return kMin;
  return static_cast<std::int32_t>(value);
}

float ToSingle(long double value) {
  // Halfway between the largest float and 2^128: from here on the nearest float is infinity.
  constexpr long double kOverflow = 0x1.ffffffp127L;
  if (std::fabs(value) >= kOverflow) {
    return std::signbit(value) ? -std::numeric_limits<float>::infinity()
                               : std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(value);
}

std::int32_t ToInteger(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw NotAnInteger(text);
  }
  return value;
}

}  // namespace dashwatch::telemetry
