// Conversions and printf-style texts, checked against the standard library's own.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "telemetry/ConversionError.h"
#include "telemetry/Conversions.h"
#include "telemetry/ReadoutFormat.h"

namespace dashwatch::telemetry {
namespace {

long double Reference(const std::string& text) {
#ifdef __MINGW32__
  // MinGW's std::from_chars reads a long double through a double; its strtold is exact, and
  // a Windows test program's C locale is "C".
  return std::strtold(text.c_str(), nullptr);
#else
  long double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
#endif
}

TEST(Conversions, DecimalMatchesTheCorrectlyRoundedValue) {
  // Random literals of every shape the short path takes and some it leaves alone.
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    text += std::to_string(random() % 1000000000000ULL);
    if (random() % 3) text += "." + std::to_string(random() % 100000000000ULL);
    if (random() % 3 == 0) {
      text += "eE"[random() % 2];
      text += random() % 2 ? "-" : "";
      text += std::to_string(random() % 40);
    }
    const long double expected = Reference(text);
    ASSERT_EQ(ToDecimal(text), expected) << text;
  }
}

TEST(Conversions, OnlyANumbersTextConverts) {
  for (const char* text : {"", "-", "inf", "-inf", "nan", "+1", " 1", "1 ", "1.5x", "0x10", "\"1\"",
                           "true", "null", "{}", "1e99999"}) {
    EXPECT_THROW(ToDecimal(text), ConversionError) << text;
  }
  for (const char* text : {"", "5.0", "5e0", "+5", "2147483648", "-2147483649", "\"5\"", " 5"}) {
    EXPECT_THROW(ToInteger(text), ConversionError) << text;
  }
  EXPECT_EQ(ToInteger("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ToInteger("-0"), 0);
}

TEST(Conversions, TruncationCutsTowardZeroAndSaturates) {
  const struct {
    long double value;
    std::int32_t truncated;
  } cases[] = {{2.9L, 2},
               {-2.9L, -2},
               {2147483647.9L, 2147483647},
               {1e30L, 2147483647},
               {-2147483648.9L, -2147483647 - 1},
               {-1e30L, -2147483647 - 1},
               {-0.5L, 0}};
  for (const auto& c : cases) EXPECT_EQ(Truncate(c.value), c.truncated) << (double)c.value;
}

TEST(Conversions, SingleIsTheNearestFloat) {
  EXPECT_EQ(ToSingle(56.125L), 56.125F);
  EXPECT_EQ(ToSingle(ToDecimal("0.1")), 0.1F);
  EXPECT_EQ(ToSingle(3.4028235e38L), std::numeric_limits<float>::max());
  EXPECT_EQ(ToSingle(1e39L), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ToSingle(-1e39L), -std::numeric_limits<float>::infinity());
}

TEST(ReadoutFormat, TextsAreThoseOfPrintf) {
  // The expected texts are what "%3d", "%2d" and "%.1f" give.
  EXPECT_EQ(PrintInteger(7, 3), "  7");
  EXPECT_EQ(PrintInteger(-7, 3), " -7");
  EXPECT_EQ(PrintInteger(1234, 3), "1234");
  EXPECT_EQ(PrintInteger(-2147483647 - 1, 2), "-2147483648");
  EXPECT_EQ(PrintOneDecimal(0.25F), "0.2");  // exactly halfway: to even
  EXPECT_EQ(PrintOneDecimal(0.35F), "0.3");  // the float lies below 0.35
  EXPECT_EQ(PrintOneDecimal(99999.95F), "100000.0");
  EXPECT_EQ(PrintOneDecimal(-0.04F), "-0.0");
  EXPECT_EQ(PrintOneDecimal(std::numeric_limits<float>::max()).size(), 41U);
  EXPECT_EQ(CutToReadoutLength("123456789012345678"), "123456789012345");
  EXPECT_EQ(CutToReadoutLength("short"), "short");
}

}  // namespace
}  // namespace dashwatch::telemetry
