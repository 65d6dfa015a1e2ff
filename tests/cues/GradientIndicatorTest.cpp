#include "cues/GradientIndicator.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace dashwatch::cues {
namespace {

using Word = std::optional<Gradient>;
constexpr int kMoving = 11;
const Word kDown = Gradient::Downhill;
const Word kUp = Gradient::Uphill;
const Word kFlat = Gradient::Flat;

// Expected values are printf("%.2f") of the float's exact binary value, read back as a float.
struct RoundCase {
  float y;
  float rounded;
};

class RoundHeightTable : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHeightTable, RoundsLikePrintfTwoDecimals) {
  EXPECT_EQ(RoundHeight(GetParam().y), GetParam().rounded) << GetParam().y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundHeightTable,
    testing::Values(RoundCase{1.125F, 1.12F},    // exact half: to the even hundredth
                    RoundCase{1.375F, 1.38F},    // exact half: to the even hundredth
                    RoundCase{-1.125F, -1.12F},  // the same below zero
                    RoundCase{-1.375F, -1.38F}, RoundCase{56.125F, 56.12F},
                    RoundCase{2.675F, 2.67F},  // the float lies below 2.675
                    RoundCase{1.08F, 1.08F}, RoundCase{0.004F, 0.0F},
                    RoundCase{9999.996F, 10000.0F},
                    // Floats of 2^24 and above are whole numbers: rounding keeps them, also
                    // where the two-decimal text is longer than 15 characters.
                    RoundCase{16777216.0F, 16777216.0F}, RoundCase{1.0e11F, 1.0e11F},
                    RoundCase{-1.0e15F, -1.0e15F},
                    RoundCase{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                    RoundCase{std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::infinity()}));

TEST(RoundHeightTest, NotANumberStaysNotANumber) {
  EXPECT_TRUE(std::isnan(RoundHeight(std::numeric_limits<float>::quiet_NaN())));
}

// A comma-decimal C library locale must change nothing: printf would write "1,12" here.
TEST(RoundHeightTest, IgnoresProcessLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
  }
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.2f", 1.125);
  const float rounded = RoundHeight(1.125F);
  GradientIndicator gradient;
  const Word first = gradient.UpdateGradient(kMoving, 1.375F);
  const Word second = gradient.UpdateGradient(kMoving, 1.125F);
  std::setlocale(LC_ALL, previous.c_str());

  EXPECT_STREQ(printed, "1,12");  // the locale really was in force
  EXPECT_EQ(rounded, 1.12F);
  EXPECT_EQ(first, kUp);
  EXPECT_EQ(second, kDown);
  EXPECT_EQ(gradient.LastHeight(), 1.12F);
}

struct JudgementCase {
  float lastHeight;  // the previous judgement's height
  float height;
  Word word;
};

void PrintTo(const JudgementCase& c, std::ostream* out) {
  *out << c.lastHeight << " then " << c.height;
}

class GradientJudgementTable : public testing::TestWithParam<JudgementCase> {};

TEST_P(GradientJudgementTable, ComparesWithPreviousJudgement) {
  const JudgementCase& c = GetParam();
  GradientIndicator gradient;
  gradient.UpdateGradient(kMoving, c.lastHeight);
  ASSERT_EQ(gradient.LastHeight(), RoundHeight(c.lastHeight));
  EXPECT_EQ(gradient.UpdateGradient(kMoving, c.height), c.word);
  EXPECT_EQ(gradient.LastHeight(), RoundHeight(c.height));
}

// Differences of exactly 0.08 decide by where the two heights lie as floats; the threshold
// is the double nearest 0.08 and the comparison is in double precision.
INSTANTIATE_TEST_SUITE_P(
    ExactlyThreshold, GradientJudgementTable,
    testing::Values(JudgementCase{1.08F, 1.00F, kDown}, JudgementCase{2.08F, 2.00F, kFlat},
                    JudgementCase{100.08F, 100.00F, kDown}, JudgementCase{10.08F, 10.00F, kFlat},
                    JudgementCase{1.00F, 1.08F, kUp}, JudgementCase{2.00F, 2.08F, kFlat}));

INSTANTIATE_TEST_SUITE_P(
    Others, GradientJudgementTable,
    testing::Values(JudgementCase{5.0F, 5.09F, kUp}, JudgementCase{5.0F, 4.91F, kDown},
                    JudgementCase{5.0F, 5.07F, kFlat}, JudgementCase{5.0F, 4.93F, kFlat},
                    // Same hundredth, different y.
                    JudgementCase{5.001F, 5.004F, kFlat}, JudgementCase{-3.0F, -3.0F, kFlat},
                    JudgementCase{1.0e12F, 1.0e12F, kFlat},
                    JudgementCase{1.0e12F, -1.0e12F, kDown}));

TEST(GradientIndicatorTest, FirstJudgementComparesWithZero) {
  const struct {
    float height;
    Word word;
  } cases[] = {
      {0.08F, kFlat}, {-0.08F, kFlat},  {0.09F, kUp}, {-0.09F, kDown},
      {35.00F, kUp},  {0.0849F, kFlat}, {0.085F, kUp}};  // 0.085f lies above 0.085: rounds to 0.09
  for (const auto& c : cases) {
    GradientIndicator gradient;
    EXPECT_EQ(gradient.UpdateGradient(kMoving, c.height), c.word) << c.height;
  }
}

TEST(GradientIndicatorTest, JudgesOnlyAboveSpeedGate) {
  GradientIndicator gradient;
  EXPECT_EQ(gradient.UpdateGradient(kMoving, 5.0F), kUp);
  for (const int slow : {10, 0, -1, std::numeric_limits<int>::min()}) {
    EXPECT_EQ(gradient.UpdateGradient(slow, 50.0F), std::nullopt) << slow;
    EXPECT_EQ(gradient.LastHeight(), 5.0F);
  }
  // After the slow stretch the judgement compares with the last one before it.
  EXPECT_EQ(gradient.UpdateGradient(kMoving, 4.5F), kDown);
  EXPECT_EQ(gradient.UpdateGradient(999, 4.5F), kFlat);
  EXPECT_EQ(gradient.UpdateGradient(std::numeric_limits<int>::max(), 4.6F), kUp);
}

TEST(GradientIndicatorTest, NonFiniteHeightIsNoJudgement) {
  GradientIndicator gradient;
  gradient.UpdateGradient(kMoving, 7.0F);
  for (const float bad :
       {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(gradient.UpdateGradient(kMoving, bad), std::nullopt) << bad;
    EXPECT_EQ(gradient.LastHeight(), 7.0F);
  }
  EXPECT_EQ(gradient.UpdateGradient(kMoving, 7.05F), kFlat);
}

// Heights from -1000.00 to 10000.00 in hundredths: 0.09 apart or more is always a slope the
// right way round, 0.07 or less always flat. A fixed-seed walk, each height judged against
// the one before; steps near the threshold are drawn as often as wide ones.
TEST(GradientIndicatorTest, TwoDecimalDifferencesJudgedByThreshold) {
  constexpr long kLowest = -100000;
  constexpr long kHighest = 1000000;
  std::mt19937 random(20261215);
  std::uniform_int_distribution<long> anywhere(kLowest, kHighest);
  std::uniform_int_distribution<int> nearThreshold(-9, 9);
  std::uniform_int_distribution<int> wide(-5000, 5000);
  const auto asHeight = [](long hundredths) { return static_cast<float>(hundredths / 100.0); };

  GradientIndicator gradient;
  long last = anywhere(random);
  gradient.UpdateGradient(kMoving, asHeight(last));
  int failures = 0;
  for (int i = 0; i < 400000 && failures < 10; ++i) {
    long next = i % 1000 == 0 ? anywhere(random)
                              : last + (i % 2 == 0 ? nearThreshold(random) : wide(random));
    if (next < kLowest || next > kHighest || next - last == 8 || next - last == -8) {
      next = last;  // stay in range; a step of exactly 0.08 is outside the property
    }
    const long step = next - last;
    const Word expected = step >= 9 ? kUp : step <= -9 ? kDown : kFlat;
    const Word word = gradient.UpdateGradient(kMoving, asHeight(next));
    if (word != expected) {
      ADD_FAILURE() << last << " -> " << next << " hundredths gave "
                    << (word ? static_cast<int>(*word) : -1);
      ++failures;
    }
    last = next;
  }
}

}  // namespace
}  // namespace dashwatch::cues
