#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dashwatch::telemetry {

// Printf-style readout texts made without the process locale. A readout holds at most 15
// characters; a longer text is cut to its first 15.
inline constexpr std::size_t kMaxReadoutLength = 15;

// "%*d": the decimal integer, padded with spaces on the left to the width, never cut.
std::string PrintInteger(std::int32_t value, int width);

// "%.1f" of the float widened exactly to double.
std::string PrintOneDecimal(float value);

// The text cut to its first kMaxReadoutLength characters (all readout texts are ASCII).
std::string CutToReadoutLength(std::string text);

}  // namespace dashwatch::telemetry
