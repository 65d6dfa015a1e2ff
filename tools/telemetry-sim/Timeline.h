#pragma once

#include <initializer_list>
#include <vector>

namespace dashwatch::sim {

// A quantity that runs straight from one keyframe to the next (a piecewise-linear function
// of time), held at its first and last values outside the keyframes.
class Timeline {
 public:
  struct Keyframe {
    double time;
    double value;
  };

  // Keyframes in rising time order.
  Timeline(std::initializer_list<Keyframe> keyframes);

  double ValueAt(double time) const;
  // The rate of change at the time (0 outside the keyframes).
  double SlopeAt(double time) const;
  // The signed area under the line from the first keyframe to the time.
  double IntegralTo(double time) const;
  // The area under the line's magnitude. Exact as long as no stretch between two keyframes
  // changes sign, which the drive's tables keep to.
  double AbsoluteIntegralTo(double time) const;

 private:
  template <typename Area>
  double Accumulate(double time, Area area) const;

  std::vector<Keyframe> keyframes_;
};

// A value that holds from one start time until the next (a step function of time).
class Schedule {
 public:
  struct Step {
    double start;
    double value;
  };

  // Steps in rising time order; before the first step the first value holds.
  Schedule(std::initializer_list<Step> steps);

  double ValueAt(double time) const;

 private:
  std::vector<Step> steps_;
};

}  // namespace dashwatch::sim
