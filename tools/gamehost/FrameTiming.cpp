#include "FrameTiming.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace dashwatch::gamehost {
namespace {

std::string Fixed(double value) {
  std::array<char, 64> text{};
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 3);
  return std::string(text.data(), result.ptr);
}

}  // namespace

FrameTiming::FrameTiming(std::size_t capacity) : samples_(std::max<std::size_t>(capacity, 1)) {}

void FrameTiming::Add(double microseconds) {
  samples_[next_] = static_cast<float>(microseconds);
  next_ = (next_ + 1) % samples_.size();
  count_ = std::min(count_ + 1, samples_.size());
  ++frames_;
  max_ = std::max(max_, microseconds);
}

double FrameTiming::Percentile(double fraction) const {
  if (count_ == 0) {
    return 0.0;
  }
  std::vector<float> sorted(samples_.begin(),
                            samples_.begin() + static_cast<std::ptrdiff_t>(count_));
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(count_)));
  const std::size_t at = std::clamp<std::size_t>(rank, 1, count_) - 1;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at), sorted.end());
  return sorted[at];
}

std::string FrameTiming::Report() const {
  return "timing frames=" + std::to_string(frames_) + " median_us=" + Fixed(Median()) +
         " p99_us=" + Fixed(P99()) + " max_us=" + Fixed(Max());
}

}  // namespace dashwatch::gamehost
