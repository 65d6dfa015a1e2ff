#pragma once

#include <string_view>

namespace dashwatch::telemetry {

// Whether the text is exactly one number of the JSON grammar (RFC 8259, section 6):
// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?  — of any magnitude and length.
bool IsJsonNumber(std::string_view text);

}  // namespace dashwatch::telemetry
