#pragma once

#include <string>
#include <string_view>

namespace dashwatch::telemetry {

// The characters that a JSON string's escaped content (between its double quotes) stands
// for, in UTF-8. The content must already be valid JSON: a parser checked it.
std::string UnescapeJsonString(std::string_view escaped);

}  // namespace dashwatch::telemetry
