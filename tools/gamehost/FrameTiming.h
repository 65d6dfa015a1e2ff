#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dashwatch::gamehost {

// The plugin's time on the game's thread, one sample per frame (the sum of all its
// callbacks in that frame). Samples go into a ring allocated up front, so adding one costs
// no allocation; the statistics cover the last `capacity` frames, the maximum all of them.
class FrameTiming {
 public:
  explicit FrameTiming(std::size_t capacity);

  void Add(double microseconds);
  // "timing frames=600 median_us=1.200 p99_us=3.400 max_us=20.100"
  std::string Report() const;

  std::uint64_t Frames() const { return frames_; }
  double Median() const { return Percentile(0.50); }
  double P99() const { return Percentile(0.99); }
  double Max() const { return max_; }

 private:
  // Nearest rank: the smallest sample with at least `fraction` of the samples at or below it.
  double Percentile(double fraction) const;

  std::vector<float> samples_;
  std::size_t next_ = 0;
  std::size_t count_ = 0;
  std::uint64_t frames_ = 0;
  double max_ = 0.0;
};

}  // namespace dashwatch::gamehost
