#pragma once

#include <optional>

namespace dashwatch::cues {

// What the Road label says of the road.
enum class Gradient { Downhill, Uphill, Flat };

// Judges downhill, uphill or flat from the truck's height between judgements.
class GradientIndicator {
 public:
  // Judgements are made only above this speed (whole km/h).
  static constexpr int kSpeedGate = 10;
  // Height change, in the units of the placement, that still counts as flat. A double on
  // purpose: the heights are floats, and comparing in single precision decides otherwise.
  static constexpr double kHeightThreshold = 0.08;
  // Gives the judgement that the Road label shows as a word, or nothing when the speed is at the
  // gate or below (then the label and the stored height stay as they are). A height that is
  // infinite or not a number is no judgement either, and leaves the stored height alone.
  std::optional<Gradient> UpdateGradient(int speedValue, float placementY);
  float LastHeight() const { return lastHeight_; }

 private:
  float lastHeight_ = 0.0F;
};

// The height rounded to hundredths as "%.2f" rounds it (exact halves to the even
// hundredth), read back as the nearest float. Independent of the process locale.
// Infinite and not-a-number heights come back unchanged.
float RoundHeight(float y);

}  // namespace dashwatch::cues
