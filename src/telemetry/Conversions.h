#pragma once

#include <cstdint>
#include <string_view>

namespace dashwatch::telemetry {

// Conversions of a member's value text. They never follow the process locale: '.' is the
// decimal point whatever the user's environment says. Each throws ConversionError naming
// its problem and the value text, which the window words in the user's language.

// The text as a decimal number in 80-bit extended precision (else: not a floating-point
// number).
long double ToDecimal(std::string_view text);

// Cut toward zero to a 32-bit signed integer; outside that range it saturates.
std::int32_t Truncate(long double value);

// Rounded to the nearest 32-bit float; beyond the float range it becomes an infinity.
float ToSingle(long double value);

// The text as a 32-bit signed decimal integer; a fraction, an exponent or a value outside
// the range fails (not an integer).
std::int32_t ToInteger(std::string_view text);

}  // namespace dashwatch::telemetry
