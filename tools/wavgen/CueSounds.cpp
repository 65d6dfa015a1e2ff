#include "CueSounds.h"

#include <algorithm>
#include <cmath>

namespace dashwatch::wavgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.5;  // -6 dBFS

// sin(2π·cycles) from a Taylor polynomial rather than the C library, whose last bit may
// differ between platforms; the error (below 1e-11) is far under one 16-bit step.
double SineOfCycles(double cycles) {
  double x = 2.0 * kPi * (cycles - std::floor(cycles + 0.5));  // -π .. π
  if (x > kPi / 2) {
    x = kPi - x;
  } else if (x < -kPi / 2) {
    x = -kPi - x;
  }
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 8; ++n) {
    term *= -x2 / ((2.0 * n) * (2.0 * n + 1.0));
    sum += term;
  }
  return sum;
}

// A raised-cosine ramp from 0 to 1 over `length` seconds: starts and ends without a kink.
double Ramp(double t, double length) {
  if (t >= length) {
    return 1.0;
  }
  return 0.5 - 0.5 * SineOfCycles(t / length / 2.0 + 0.25);
}

double Power(double base, int exponent) {
  double result = 1.0;
  for (int i = 0; i < exponent; ++i) {
    result *= base;
  }
  return result;
}

struct Partial {
  double ratio;
  double level;
  int decayPower;  // higher partials fade faster, as a struck bell's do
};

constexpr Partial kBellPartials[] = {{1.0, 1.0, 3}, {2.0, 0.3, 5}, {3.0, 0.1, 8}};

// One chime note `t` seconds after its strike, fading to exactly zero at `length`.
double Bell(double t, double frequency, double length) {
  if (t < 0.0 || t >= length) {
    return 0.0;
  }
  const double attack = Ramp(t, 0.005);
  const double left = 1.0 - t / length;
  double value = 0.0;
  for (const Partial& p : kBellPartials) {
    value += p.level * Power(left, p.decayPower) * SineOfCycles(frequency * p.ratio * t);
  }
  return attack * value;
}

// One alarm beep: a bright tone with soft edges.
double Beep(double t, double frequency, double length) {
  constexpr double kEdge = 0.006;
  if (t < 0.0 || t >= length) {
    return 0.0;
  }
  const double envelope = Ramp(t, kEdge) * Ramp(length - t, kEdge);
  return envelope * (SineOfCycles(frequency * t) + 0.25 * SineOfCycles(3.0 * frequency * t) +
                     0.1 * SineOfCycles(5.0 * frequency * t));
}

std::vector<std::int16_t> ToPcm(const std::vector<double>& signal) {
  double peak = 0.0;
  for (const double v : signal) {
    peak = std::max(peak, std::fabs(v));
  }
  const double gain = peak > 0.0 ? kPeak * 32767.0 / peak : 0.0;
  std::vector<std::int16_t> pcm;
  pcm.reserve(signal.size());
  for (const double v : signal) {
    pcm.push_back(static_cast<std::int16_t>(std::lround(v * gain)));
  }
  return pcm;
}

double Seconds(std::size_t sample) {
  return static_cast<double>(sample) / kSampleRate;
}

std::vector<std::int16_t> TwoToneChime(double first, double second) {
  constexpr double kLength = 0.55;
  constexpr double kSecondStrike = 0.17;
  std::vector<double> signal(static_cast<std::size_t>(kLength * kSampleRate));
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double t = Seconds(i);
    signal[i] =
        0.8 * Bell(t, first, kLength) + Bell(t - kSecondStrike, second, kLength - kSecondStrike);
  }
  return ToPcm(signal);
}

// Tones of the chimes: A5 and F5, a major third apart.
constexpr double kHighTone = 880.0;
constexpr double kLowTone = 698.456;

}  // namespace

std::vector<std::int16_t> FallingChime() {
  return TwoToneChime(kHighTone, kLowTone);
}

std::vector<std::int16_t> RisingChime() {
  return TwoToneChime(kLowTone, kHighTone);
}

std::vector<std::int16_t> AlarmBeeps() {
  // Two double beeps in one second; the second ends in silence, so the loop is seamless.
  constexpr double kBeepStarts[] = {0.0, 0.15, 0.5, 0.65};
  constexpr double kBeepLength = 0.1;
  constexpr double kTone = 1568.0;  // G6
  std::vector<double> signal(kSampleRate);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double t = Seconds(i);
    for (const double start : kBeepStarts) {
      signal[i] += Beep(t - start, kTone, kBeepLength);
    }
  }
  return ToPcm(signal);
}

}  // namespace dashwatch::wavgen
