/*
 * Evaluates functions of time given as tables: straight lines between keyframes, with their slopes
 * and areas, and steps. Both classes only read their tables after construction, search them from
 * the front, and need at least one entry in them.
 */
#include "Timeline.h"

#include <algorithm>
#include <cmath>

namespace dashwatch::sim {

Timeline::Timeline(std::initializer_list<Keyframe> keyframes) : keyframes_(keyframes) {}

double Timeline::ValueAt(double time) const {
  if (time <= keyframes_.front().time) {
    return keyframes_.front().value;
  }
  for (std::size_t i = 1; i < keyframes_.size(); ++i) {
    const Keyframe& from = keyframes_[i - 1];
    const Keyframe& to = keyframes_[i];
    if (time < to.time) {
      const double share = (time - from.time) / (to.time - from.time);
      // Here from.time <= time < to.time, so the divisor is above zero.
      return from.value + share * (to.value - from.value);
    }
  }
  return keyframes_.back().value;
}

double Timeline::SlopeAt(double time) const {
  for (std::size_t i = 1; i < keyframes_.size(); ++i) {
    const Keyframe& from = keyframes_[i - 1];
    const Keyframe& to = keyframes_[i];
    // At a keyframe the slope of the stretch that starts there counts; from the last one on it is
    // 0.
    if (time >= from.time && time < to.time) {
      return (to.value - from.value) / (to.time - from.time);
    }
  }
  return 0.0;
}

template <typename Area>
double Timeline::Accumulate(double time, Area area) const {
  double sum = 0.0;
  for (std::size_t i = 1; i < keyframes_.size(); ++i) {
    const Keyframe& from = keyframes_[i - 1];
    if (time <= from.time) {
      return sum;
    }
    const Keyframe& to = keyframes_[i];
    const double end = std::min(time, to.time);
    // Trapezoid from the keyframe to `end`.
    const double endValue = ValueAt(end);
    // `area` sees one stretch at a time, so areas of 10 and -4 add up to 6 signed but to 14 in
    // magnitude.
    sum += area((from.value + endValue) / 2.0 * (end - from.time));
  }
  if (time > keyframes_.back().time) {
    sum += area(keyframes_.back().value * (time - keyframes_.back().time));
  }
  return sum;
}

double Timeline::IntegralTo(double time) const {
  return Accumulate(time, [](double area) { return area; });
}

double Timeline::AbsoluteIntegralTo(double time) const {
  return Accumulate(time, [](double area) { return std::fabs(area); });
}

Schedule::Schedule(std::initializer_list<Step> steps) : steps_(steps) {}

double Schedule::ValueAt(double time) const {
  double value = steps_.front().value;
  for (const Step& step : steps_) {
    // A step already holds at its exact start time.
    if (step.start > time) {
      break;
    }
    value = step.value;
  }
  return value;
}

}  // namespace dashwatch::sim
