// The host's small pieces: the game's type conversions, the timing statistics and the
// scrubbed strings.
#include <gtest/gtest.h>

#include <cstring>

#include "FrameTiming.h"
#include "StringScratch.h"
#include "ValueConversion.h"

namespace dashwatch::gamehost {
namespace {

TEST(ValueConversion, TheGamesConversionsAndNoOthers) {
  using sdk::ValueType;
  struct Case {
    std::uint32_t native;
    std::uint32_t requested;
    bool converts;
  };
  // From the SDK's channel documentation: float-based types give their double-based twins
  // and back, u32 gives u64, a placement gives its position or its orientation.
  const Case cases[] = {
      {sdk::kFloat, sdk::kFloat, true},
      {sdk::kFloat, sdk::kDouble, true},
      {sdk::kDouble, sdk::kFloat, true},
      {sdk::kU32, sdk::kU64, true},
      {sdk::kU64, sdk::kU32, false},
      {sdk::kU32, sdk::kS32, false},
      {sdk::kS32, sdk::kS64, false},
      {sdk::kS32, sdk::kU64, false},
      {sdk::kBool, sdk::kU32, false},
      {sdk::kFloat, sdk::kFVector, false},
      {sdk::kFVector, sdk::kDVector, true},
      {sdk::kFVector, sdk::kEuler, false},
      {sdk::kDPlacement, sdk::kFPlacement, true},
      {sdk::kDPlacement, sdk::kDVector, true},
      {sdk::kDPlacement, sdk::kFVector, true},
      {sdk::kDPlacement, sdk::kEuler, true},
      {sdk::kDPlacement, sdk::kString, false},
      {sdk::kFPlacement, sdk::kDPlacement, true},
      {sdk::kString, sdk::kString, true},
      {sdk::kFloat, 99, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanConvert(c.native, c.requested), c.converts)
        << TypeName(c.native) << " as " << TypeName(c.requested);
  }
}

TEST(ValueConversion, KeepsTheValues) {
  const sdk::Value placement = MakeDPlacement(-31234.5, 41.25, -12345.125, 0.3125, 0.01, 0.0);
  const sdk::Value euler = Convert(placement, sdk::kEuler);
  EXPECT_EQ(euler.type, sdk::kEuler);
  EXPECT_EQ(euler.euler.heading, 0.3125f);
  EXPECT_EQ(euler.euler.pitch, 0.01f);
  const sdk::Value position = Convert(placement, sdk::kDVector);
  EXPECT_EQ(position.dvector.x, -31234.5);
  EXPECT_EQ(position.dvector.z, -12345.125);
  const sdk::Value single = Convert(placement, sdk::kFPlacement);
  EXPECT_EQ(single.fplacement.position.y, 41.25f);
  EXPECT_EQ(single.fplacement.orientation.heading, 0.3125f);
  EXPECT_EQ(Convert(MakeFloat(24.5), sdk::kDouble).doubleValue, 24.5);
  EXPECT_EQ(Convert(MakeU32(0xFFFFFFFFu), sdk::kU64).u64, 0xFFFFFFFFu);
  // Equal values compare equal byte for byte, whatever was made before.
  EXPECT_TRUE(
      SameValue(Convert(MakeFloat(3.0), sdk::kDouble), Convert(MakeFloat(3.0), sdk::kDouble)));
  EXPECT_FALSE(SameValue(MakeFloat(3.0), MakeFloat(3.5)));
}

TEST(FrameTiming, ReportsMedianP99AndMaxOfTheFrames) {
  FrameTiming timing(1000);
  EXPECT_EQ(timing.Report(), "timing frames=0 median_us=0.000 p99_us=0.000 max_us=0.000");
  for (int i = 1; i <= 200; ++i) {
    timing.Add(i);  // 1 .. 200 us
  }
  EXPECT_EQ(timing.Report(), "timing frames=200 median_us=100.000 p99_us=198.000 max_us=200.000");
}

TEST(FrameTiming, KeepsTheLatestFramesAndTheMaxOfAll) {
  FrameTiming timing(4);
  for (const double us : {500.0, 1.0, 2.0, 3.0, 4.0}) {
    timing.Add(us);
  }
  EXPECT_EQ(timing.Frames(), 5u);
  EXPECT_EQ(timing.Max(), 500.0);
  EXPECT_EQ(timing.Median(), 2.0);  // of 1, 2, 3, 4
  EXPECT_EQ(timing.P99(), 4.0);
}

TEST(StringScratch, ScrubOverwritesWhatTheCallSaw) {
  StringScratch strings(64);
  const char* id = strings.Hold("truck");
  const char* brand = strings.Hold("Scania");
  EXPECT_STREQ(id, "truck");
  EXPECT_STREQ(brand, "Scania");
  strings.Scrub();
  EXPECT_STREQ(id, "XXXXX");
  EXPECT_STREQ(brand, "XXXXXX");
  // Too much for the buffer: cut, never past its end.
  const char* longText = strings.Hold(std::string(100, 'a'));
  EXPECT_EQ(std::strlen(longText), 63u);
  EXPECT_STREQ(strings.Hold("more"), "");
}

}  // namespace
}  // namespace dashwatch::gamehost
