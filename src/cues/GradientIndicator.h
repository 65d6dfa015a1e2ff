#pragma once

#include <optional>
#include <string_view>

namespace dashwatch::cues {

// Judges downhill, uphill or flat from the truck's height between judgements.
class GradientIndicator {
 public:
  // Gives the word for the Road label, or nothing when the speed is at the gate or below
  // (then the label and the stored height stay as they are).
  std::optional<std::string_view> UpdateGradient(int speedValue, float placementY);
  float LastHeight() const { return lastHeight_; }

 private:
  float lastHeight_ = 0.0F;
};

// The height rounded to hundredths as "%.2f" rounds it (exact halves to the even
// hundredth), read back as the nearest float.
float RoundHeight(float y);

}  // namespace dashwatch::cues
