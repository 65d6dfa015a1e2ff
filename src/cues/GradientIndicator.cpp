#include "GradientIndicator.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace dashwatch::cues {

float RoundHeight(float y) {
  if (!std::isfinite(y)) {
    return y;
  }
  // Room for any finite float in fixed notation (up to 39 integer digits, sign, ".00"). Floats
  // of 2^24 and above are whole numbers, so their rounding is exact whatever the text length.
  std::array<char, 64> text{};
  const auto [end, writeError] = std::to_chars(text.data(), text.data() + text.size(),
                                               static_cast<double>(y), std::chars_format::fixed, 2);
  if (writeError != std::errc{}) {
    return y;
  }
  // to_chars rounds the exact binary value correctly (halves to even), like printf, but
  // always with '.'; from_chars reads with '.' and gives the float nearest to the text.
  float rounded = y;
  std::from_chars(text.data(), end, rounded, std::chars_format::fixed);
  return rounded;
}

std::optional<Gradient> GradientIndicator::UpdateGradient(int speedValue, float placementY) {
  if (speedValue <= kSpeedGate) {
    return std::nullopt;
  }
  const float rounded = RoundHeight(placementY);
  if (!std::isfinite(rounded)) {
    return std::nullopt;
  }
  // Both heights stay floats; only the comparison is done in double precision.
  const double last = lastHeight_;
  const double height = rounded;
  Gradient word = Gradient::Flat;
  if (last - kHeightThreshold > height) {
    word = Gradient::Downhill;
  } else if (height > last + kHeightThreshold) {
    word = Gradient::Uphill;
  }
  lastHeight_ = rounded;
  return word;
}

}  // namespace dashwatch::cues
