/*
 * Hands the whole range to the standard library's long double parser, which ignores the locale.
 */
#include "ExtendedDecimal.h"

namespace dashwatch::telemetry {

std::from_chars_result ReadExtendedDecimal(const char* first, const char* last,
                                           long double& value) {
  return std::from_chars(first, last, value, std::chars_format::general);
}

}  // namespace dashwatch::telemetry
