// The truck and navigation reads over documents: the worked example, the edge cases of each
// row, and reads that stop part-way. The same binary also runs under a comma-decimal locale.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RecordingViews.h"
#include "telemetry/ConversionError.h"
#include "telemetry/TelemetryDocument.h"
#include "telemetry/TruckReadouts.h"

namespace dashwatch::telemetry {
namespace {

using testing::EventLog;
using testing::RecordingSink;
using testing::WorkedExampleWith;

struct ReadResult {
  EventLog shown;
  int speedValue = -1;
  int limitValue = -1;
  Placement placement;
  std::optional<std::string> error;
};

// Runs both reads as the cycle does, from a placement that earlier cycles left at 1, 2, 3.
ReadResult ReadBoth(const std::string& body) {
  ReadResult result;
  result.placement = Placement{1.0F, 2.0F, 3.0F};
  auto document = TelemetryDocument::Parse(body);
  if (!document) throw std::logic_error("not a document: " + body);
  RecordingSink sink(result.shown);
  try {
    result.speedValue = ReadTruck(*document, sink, result.placement);
    result.limitValue = ReadNavigation(*document, sink);
  } catch (const ConversionError& error) {
    result.error = error.what();
  }
  return result;
}

TEST(Readouts, WorkedExampleShowsItsTableAndValues) {
  const ReadResult result = ReadBoth(testing::kWorkedExample);
  EXPECT_EQ(result.error, std::nullopt);
  EXPECT_EQ(result.shown, testing::kWorkedExampleTexts);
  EXPECT_EQ(result.speedValue, 87);
  EXPECT_EQ(result.limitValue, 90);
  EXPECT_EQ(result.placement.PlacementX, -31234.5F);
  EXPECT_EQ(result.placement.PlacementY, 56.125F);
  EXPECT_EQ(result.placement.PlacementZ, -12345.25F);
}

// One member of the worked example replaced; the row's text and, for speed and limit, the
// cycle value. Values from the readouts' documentation, plus saturation and the 15-character
// cut.
struct RowCase {
  const char* from;
  const char* to;
  const char* shown;  // the whole "Readout=text" entry of that row
  std::optional<int> cycleValue = std::nullopt;
};

class RowCases : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowCases, ShowTheRowsText) {
  const RowCase& row = GetParam();
  const ReadResult result = ReadBoth(WorkedExampleWith(row.from, row.to));
  ASSERT_EQ(result.error, std::nullopt) << row.to;
  const std::string readout = std::string(row.shown).substr(0, std::string(row.shown).find('='));
  std::optional<std::string> shown;
  for (const auto& entry : result.shown) {
    if (entry.rfind(readout + "=", 0) == 0) shown = entry;
  }
  EXPECT_EQ(shown, std::string(row.shown)) << row.to;
  if (row.cycleValue) {
    EXPECT_EQ(readout == "Limit" ? result.limitValue : result.speedValue, *row.cycleValue);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RowCases,
    ::testing::Values(
        RowCase{"\"speed\":87.6543", "\"speed\":-12.7", "Speed= 12", 12},
        RowCase{"\"speed\":87.6543", "\"speed\":1234.5", "Speed=999", 999},
        RowCase{"\"speed\":87.6543", "\"speed\":0.99", "Speed=  0", 0},
        RowCase{"\"speed\":87.6543", "\"speed\":8.5E1", "Speed= 85", 85},
        RowCase{"\"speed\":87.6543", "\"speed\":-0", "Speed=  0", 0},
        RowCase{"\"speed\":87.6543", "\"speed\":1e300", "Speed=999", 999},
        RowCase{"\"speed\":87.6543", "\"speed\":-1e300", "Speed=999", 999},
        // 1e-16 below 100: a double would round it to 100, the 80-bit extended keeps it.
        RowCase{"\"speed\":87.6543", "\"speed\":99.9999999999999999", "Speed= 99", 99},
        RowCase{"\"speed\":87.6543", "\"speed\":18446744073709551615", "Speed=999", 999},
        RowCase{"\"speed\":87.6543", "\"speed\":-1e400", "Speed=999", 999},
        RowCase{"\"speed\":87.6543", "\"speed\":1e-5000", "Speed=  0", 0},
        // Literals too long for the short path take the general one; it must ignore the
        // locale as well.
        RowCase{"\"speed\":87.6543", "\"speed\":12.50000000000000000000001", "Speed= 12", 12},
        RowCase{"\"odometer\":123456.78", "\"odometer\":12345.67800000000000000001",
                "Odometer=12345.7"},
        RowCase{"\"cruiseControlSpeed\":80.0", "\"cruiseControlSpeed\":0.5", "CruiseSpeed=off"},
        RowCase{"\"cruiseControlSpeed\":80.0", "\"cruiseControlSpeed\":79.9", "CruiseSpeed= 79"},
        RowCase{"\"cruiseControlSpeed\":80.0", "\"cruiseControlSpeed\":-25.5", "CruiseSpeed=-25"},
        RowCase{"\"odometer\":123456.78", "\"odometer\":0", "Odometer="},
        RowCase{"\"odometer\":123456.78", "\"odometer\":-5", "Odometer="},
        RowCase{"\"odometer\":123456.78", "\"odometer\":0.04", "Odometer=0.0"},
        RowCase{"\"odometer\":123456.78", "\"odometer\":12345.678", "Odometer=12345.7"},
        RowCase{"\"odometer\":123456.78", "\"odometer\":99999.95", "Odometer=100000.0"},
        RowCase{"\"odometer\":123456.78", "\"odometer\":1e14", "Odometer=100000000376832"},
        RowCase{"\"odometer\":123456.78", "\"odometer\":1e300", "Odometer=inf"},
        RowCase{"\"displayedGear\":11", "\"displayedGear\":-1", "Gear=R"},
        RowCase{"\"displayedGear\":11", "\"displayedGear\":0", "Gear=N"},
        RowCase{"\"displayedGear\":11", "\"displayedGear\":5", "Gear= 5"},
        RowCase{"\"displayedGear\":11", "\"displayedGear\":12", "Gear=12"},
        RowCase{"\"displayedGear\":11", "\"displayedGear\":-2", "Gear=-2"},
        RowCase{"\"displayedGear\":11", "\"displayedGear\":-2147483648", "Gear=-2147483648"},
        RowCase{"\"engineRpm\":1432.9", "\"engineRpm\":650.7", "EngineRpm= 650 rpm"},
        RowCase{"\"engineRpm\":1432.9", "\"engineRpm\":1e10", "EngineRpm=2147483647 rpm"},
        RowCase{"\"fuel\":432.6", "\"fuel\":432.9", "Fuel=  432 /  1400"},
        RowCase{"\"fuel\":432.6", "\"fuel\":-1e12", "Fuel=-2147483648 /  "},
        RowCase{"\"navigation\":{\"speedLimit\":90.0}", "\"navigation\":{\"speedLimit\":0}",
                "Limit=---", 0},
        RowCase{"\"speedLimit\":90.0", "\"speedLimit\":22.5", "Limit= 22", 22},
        RowCase{"\"speedLimit\":90.0", "\"speedLimit\":100", "Limit=100", 100},
        RowCase{"\"speedLimit\":90.0", "\"speedLimit\":-30.5", "Limit=-30", -30},
        RowCase{"\"speedLimit\":90.0", "\"speedLimit\":3e9", "Limit=2147483647", 2147483647},
        RowCase{"\"speedLimit\":90.0", "\"speedLimit\":-3e9", "Limit=-2147483648", -2147483647 - 1},
        // The first of two "speed" members counts; names are compared after unescaping and
        // with case.
        RowCase{"\"speed\":87.6543", "\"speed\":10,\"speed\":20", "Speed= 10", 10},
        RowCase{"\"speed\":87.6543", "\"Speed\":55,\"sp\\u0065ed\":42", "Speed= 42", 42},
        RowCase{"{\"truck\":",
                "{\"truck\":{\"speed\":1,\"cruiseControlSpeed\":0,\"odometer\":0,"
                "\"displayedGear\":0,\"engineRpm\":0,\"fuel\":0,\"fuelCapacity\":0,"
                "\"placement\":{\"x\":0,\"y\":0,\"z\":0}},\"truck\":",
                "Speed=  1", 1}));

// A row that cannot be read stops the read there with its message; the texts shown before
// it stay. Messages for values that do not convert quote the value text as sent.
struct StopCase {
  const char* from;
  const char* to;
  const char* message;
  std::size_t textsBefore;  // how many of the worked example's texts were shown
};

class StopCases : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopCases, StopAtTheRowWithItsMessage) {
  const StopCase& row = GetParam();
  const ReadResult result = ReadBoth(WorkedExampleWith(row.from, row.to));
  EXPECT_EQ(result.error, std::string(row.message)) << row.to;
  const EventLog before(testing::kWorkedExampleTexts.begin(),
                        testing::kWorkedExampleTexts.begin() + row.textsBefore);
  EXPECT_EQ(result.shown, before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StopCases,
    ::testing::Values(
        StopCase{"\"speed\":87.6543", "\"speed\":\"87\"", "'\"87\"' is not a floating-point number",
                 0},
        StopCase{"\"speed\":87.6543", "\"speed\":\"a\\\"b\"",
                 "'\"a\\\"b\"' is not a floating-point number", 0},
        StopCase{"\"speed\":87.6543", "\"speed\": true ", "'true' is not a floating-point number",
                 0},
        StopCase{"\"speed\":87.6543", "\"speed\":null", "'null' is not a floating-point number", 0},
        StopCase{"\"speed\":87.6543", "\"speed\":{ \"kmh\" : [1, 2] }",
                 "'{ \"kmh\" : [1, 2] }' is not a floating-point number", 0},
        StopCase{"\"speed\":87.6543", "\"speed\":[]", "'[]' is not a floating-point number", 0},
        // Beyond even the 80-bit range: the value does not convert.
        StopCase{"\"speed\":87.6543", "\"speed\":1e5000", "'1e5000' is not a floating-point number",
                 0},
        StopCase{"\"odometer\":123456.78", "\"odometer\":false",
                 "'false' is not a floating-point number", 2},
        StopCase{"\"displayedGear\":11", "\"displayedGear\":5.0", "'5.0' is not an integer", 3},
        StopCase{"\"displayedGear\":11", "\"displayedGear\":5e0", "'5e0' is not an integer", 3},
        StopCase{"\"displayedGear\":11", "\"displayedGear\":2147483648",
                 "'2147483648' is not an integer", 3},
        StopCase{"\"displayedGear\":11", "\"displayedGear\":\"5\"", "'\"5\"' is not an integer", 3},
        // The fuel converts before the capacity is looked up.
        StopCase{"\"fuel\":432.6,\"fuelCapacity\":1400.0", "\"fuel\":\"full\"",
                 "'\"full\"' is not a floating-point number", 5},
        StopCase{"\"fuelCapacity\":1400.0", "\"fuelCapacity\":\"1400\"",
                 "'\"1400\"' is not a floating-point number", 5},
        StopCase{"\"speedLimit\":90.0", "\"speedLimit\":\"90\"",
                 "'\"90\"' is not a floating-point number", 6},
        // Absent members and parents that are not objects.
        StopCase{"\"speed\":87.6543,", "", "\'truck\' has no \'speed\'", 0},
        StopCase{"\"engineRpm\":1432.9,", "", "\'truck\' has no \'engineRpm\'", 4},
        StopCase{"\"fuelCapacity\":1400.0,", "", "\'truck\' has no \'fuelCapacity\'", 5},
        StopCase{"\"truck\":", "\"lorry\":", "The telemetry has no \'truck\'", 0},
        StopCase{"{\"truck\":", "{\"truck\":[1],\"t\":", "\'truck\' is not an object", 0},
        StopCase{"\"placement\":", "\"where\":", "\'truck\' has no \'placement\'", 6},
        StopCase{"\"placement\":", "\"placement\":1,\"p\":", "\'placement\' is not an object", 6},
        StopCase{"\"y\":56.125,", "", "\'placement\' has no \'y\'", 6},
        StopCase{"\"navigation\":", "\"nav\":", "The telemetry has no \'navigation\'", 6},
        StopCase{"\"navigation\":", "\"navigation\":null,\"n\":", "\'navigation\' is not an object",
                 6},
        StopCase{"{\"speedLimit\":90.0}", "{}", "\'navigation\' has no \'speedLimit\'", 6}));

TEST(Readouts, PlacementFieldChangesOnlyWhenItsRowAndAllBeforeConverted) {
  const ReadResult result = ReadBoth(WorkedExampleWith("\"y\":56.125", "\"y\":\"up\""));
  EXPECT_EQ(result.error, "'\"up\"' is not a floating-point number");
  EXPECT_EQ(result.placement.PlacementX, -31234.5F);
  EXPECT_EQ(result.placement.PlacementY, 2.0F);
  EXPECT_EQ(result.placement.PlacementZ, 3.0F);

  const ReadResult early = ReadBoth(WorkedExampleWith("\"engineRpm\":1432.9", "\"engineRpm\":{}"));
  EXPECT_EQ(early.placement.PlacementX, 1.0F);
  EXPECT_EQ(early.placement.PlacementY, 2.0F);
  EXPECT_EQ(early.placement.PlacementZ, 3.0F);
}

TEST(Readouts, PlacementIsTheNearestFloat) {
  // 0.1 has no exact float; the nearest one is what the field must hold.
  const ReadResult result = ReadBoth(WorkedExampleWith("\"x\":-31234.5", "\"x\":0.1"));
  EXPECT_EQ(result.placement.PlacementX, 0.1F);
  const ReadResult huge = ReadBoth(WorkedExampleWith("\"z\":-12345.25", "\"z\":-1e300"));
  EXPECT_EQ(huge.placement.PlacementZ, -std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace dashwatch::telemetry
