// The readouts in miles per hour and miles, with fuel in US gallons or litres, made by the real
// reads from documents.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RecordingViews.h"
#include "telemetry/ImperialReadouts.h"
#include "telemetry/TelemetryDocument.h"
#include "telemetry/TruckReadouts.h"

namespace dashwatch::telemetry {
namespace {

// Keeps the last text of each readout as a window in miles shows it.
class ImperialSink : public ReadoutSink {
 public:
  // The unit touches the Fuel readout alone: the Litres rows for Odometer and Limit below still
  // expect miles and mph.
  explicit ImperialSink(FuelUnit fuel = FuelUnit::UsGallons) : fuel_(fuel) {}
  void Show(Readout readout, const std::string& text) override { shown[readout] = text; }
  // Both overrides write to the same map, so the later call for a readout wins, whichever way it
  // came in.
  void ShowMeasured(Readout readout, const std::string& text,
                    const MetricMeasure& metric) override {
    // The conversion needs the unrounded measure as well as the metric text: a speed of -12.7 km/h
    // has the metric text " 12", which would give 7 mph, while 12.7 / 1.609344 = 7.89 gives the
    // expected "  8".
    shown[readout] = ImperialText(readout, text, metric, fuel_);
  }
  // Looking up a readout that was never shown adds an empty text for it.
  std::map<Readout, std::string> shown;

 private:
  FuelUnit fuel_;
};

// One edit of the worked example and the text that one readout must then show; the other readouts
// are not compared.
struct UnitCase {
  // Must match the example's text exactly, or WorkedExampleWith throws; only its first occurrence
  // is replaced.
  std::string from;  // in the worked example
  std::string to;
  Readout readout;
  std::string imperial;
  // Last and defaulted, so that only the rows about litres need to name a unit.
  FuelUnit fuel = FuelUnit::UsGallons;
};

TEST(ImperialReadouts, ConvertThenRoundInTheMetricFormats) {
  // mph = km/h / 1.609344, rounded; miles = km / 1.609344; US gallons = l / 3.785411784,
  // rounded; litres, on British roads, as the metric window shows them.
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
      {"\"fuel\":432.6", "\"fuel\":432.6", Readout::Fuel, "  114 /   370"},  // 369.8
      {"\"fuel\":432.6", "\"fuel\":1.8", Readout::Fuel, "    0 /   370"},    // 0.48
      {"\"fuel\":432.6", "\"fuel\":1.9", Readout::Fuel, "    1 /   370"},    // 0.50
      {"\"fuel\":432.6", "\"fuel\":432.6", Readout::Fuel, "  432 /  1400", FuelUnit::Litres},
      {"\"odometer\":123456.78", "\"odometer\":100", Readout::Odometer, "62.1", FuelUnit::Litres},
      {"\"speedLimit\":90.0", "\"speedLimit\":80", Readout::Limit, " 50", FuelUnit::Litres},
      {"\"engineRpm\":1432.9", "\"engineRpm\":1432.9", Readout::EngineRpm, "1432 rpm"},
      {"\"displayedGear\":11", "\"displayedGear\":-1", Readout::Gear, "R"},
  };
  for (const UnitCase& c : cases) {
    auto document = TelemetryDocument::Parse(testing::WorkedExampleWith(c.from, c.to));
    // Ends the whole test, not just this row, because the reads below dereference the document.
    ASSERT_TRUE(document) << c.to;
    // A new sink for each row, so no text from an earlier row can satisfy a later one.
    ImperialSink sink(c.fuel);
    Placement placement;
    ReadTruck(*document, sink, placement);
    // Limit comes from this read and the other readouts from ReadTruck, so both run for every row.
    ReadNavigation(*document, sink);
    EXPECT_EQ(sink.shown[c.readout], c.imperial) << c.to;
  }
}

// The sink changes only what is shown: the returned speed and limit are still whole km/h with the
// fraction cut, 87.6543 to 87 and 104.6 to 104, although the limit is displayed as " 65".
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
