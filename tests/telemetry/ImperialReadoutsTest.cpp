// The readouts in miles per hour, miles and US gallons, made by the real reads from documents.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RecordingViews.h"
#include "telemetry/ImperialReadouts.h"
#include "telemetry/TelemetryDocument.h"
#include "telemetry/TruckReadouts.h"

namespace dashwatch::telemetry {
namespace {

// Keeps the last text of each readout as an imperial window shows it.
class ImperialSink : public ReadoutSink {
 public:
  void Show(Readout readout, const std::string& text) override { shown[readout] = text; }
  void ShowMeasured(Readout readout, const std::string& text,
                    const MetricMeasure& metric) override {
    shown[readout] = ImperialText(readout, text, metric);
  }
  std::map<Readout, std::string> shown;
};

struct UnitCase {
  std::string from;  // in the worked example
  std::string to;
  Readout readout;
  std::string imperial;
};

TEST(ImperialReadouts, ConvertThenRoundInTheMetricFormats) {
  // mph = km/h / 1.609344, rounded; miles = km / 1.609344; US gallons = l / 3.785411784.
  const std::vector<UnitCase> cases = {
      {"\"speedLimit\":90.0", "\"speedLimit\":104.6", Readout::Limit, " 65"},
      {"\"speedLimit\":90.0", "\"speedLimit\":105", Readout::Limit, " 65"},
      {"\"speedLimit\":90.0", "\"speedLimit\":80", Readout::Limit, " 50"},
      {"\"speedLimit\":90.0", "\"speedLimit\":0", Readout::Limit, "---"},
      {"\"speedLimit\":90.0", "\"speedLimit\":0.9", Readout::Limit, "---"},  // as in km/h
      {"\"speed\":87.6543", "\"speed\":87.6543", Readout::Speed, " 54"},
      {"\"speed\":87.6543", "\"speed\":-12.7", Readout::Speed, "  8"},  // reversing
      {"\"speed\":87.6543", "\"speed\":0", Readout::Speed, "  0"},
      {"\"speed\":87.6543", "\"speed\":2000", Readout::Speed, "999"},  // 1243 mph
      {"\"speed\":87.6543", "\"speed\":1e30", Readout::Speed, "999"},
      {"\"cruiseControlSpeed\":80.0", "\"cruiseControlSpeed\":80", Readout::CruiseSpeed, " 50"},
      {"\"cruiseControlSpeed\":80.0", "\"cruiseControlSpeed\":0.5", Readout::CruiseSpeed, "off"},
      {"\"cruiseControlSpeed\":80.0", "\"cruiseControlSpeed\":1", Readout::CruiseSpeed, "  1"},
      {"\"odometer\":123456.78", "\"odometer\":123456.78", Readout::Odometer, "76712.5"},
      {"\"odometer\":123456.78", "\"odometer\":0", Readout::Odometer, ""},
      {"\"fuel\":432.6", "\"fuel\":432.6", Readout::Fuel, "  114 /   369"},
      {"\"engineRpm\":1432.9", "\"engineRpm\":1432.9", Readout::EngineRpm, "1432 rpm"},
      {"\"displayedGear\":11", "\"displayedGear\":-1", Readout::Gear, "R"},
  };
  for (const UnitCase& c : cases) {
    auto document = TelemetryDocument::Parse(testing::WorkedExampleWith(c.from, c.to));
    ASSERT_TRUE(document) << c.to;
    ImperialSink sink;
    Placement placement;
    ReadTruck(*document, sink, placement);
    ReadNavigation(*document, sink);
    EXPECT_EQ(sink.shown[c.readout], c.imperial) << c.to;
  }
}

TEST(ImperialReadouts, TheCycleValuesStayKmh) {
  auto document = TelemetryDocument::Parse(
      testing::WorkedExampleWith("\"speedLimit\":90.0", "\"speedLimit\":104.6"));
  ASSERT_TRUE(document);
  ImperialSink sink;
  Placement placement;
  EXPECT_EQ(ReadTruck(*document, sink, placement), 87);
  EXPECT_EQ(ReadNavigation(*document, sink), 104);
}

}  // namespace
}  // namespace dashwatch::telemetry
