#pragma once

#include <charconv>

namespace dashwatch::telemetry {

// std::from_chars for an 80-bit long double, correctly rounded, locale-free: the whole text
// is a JSON number. Out of range (too large or too small) reports result_out_of_range.
std::from_chars_result ReadExtendedDecimal(const char* first, const char* last, long double& value);

}  // namespace dashwatch::telemetry
