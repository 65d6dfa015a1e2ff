/*
 * Converts the metric measure behind a readout to miles or US gallons and formats it anew; a
 * readout with no conversion passes its metric text through. The numbers come from the unformatted
 * measure, so the metric text's own rounding is never added.
 */
#include "ImperialReadouts.h"

#include <algorithm>
#include <cmath>

#include "Conversions.h"
#include "ReadoutFormat.h"

namespace dashwatch::telemetry {

namespace {

constexpr long double kLitresPerUsGallon = 3.785411784L;
constexpr int kHighestShownSpeed = 999;

int RoundedMiles(long double kilometres) {
  return Truncate(std::round(kilometres / kKilometresPerMile));
}

// "off" and "---" stand where the metric text has them: for a value that truncates to 0.
std::string SpeedOrMarker(const MetricMeasure& metric, const char* marker) {
  // The marker is chosen on the km/h value, not on the miles: 0.9 truncates to 0 and gives the
  // marker, while 1.0 is 0.62 mph and shows as "  1".
  return Truncate(metric.value) == 0 ? marker : PrintInteger(RoundedMiles(metric.value), 3);
}

int Gallons(long double litres) {
  return Truncate(std::round(litres / kLitresPerUsGallon));
}

}  // namespace

std::string ImperialText(Readout readout, const std::string& metricText,
                         const MetricMeasure& metric, FuelUnit fuel) {
  switch (readout) {
    case Readout::Speed:
      return PrintInteger(std::min(RoundedMiles(metric.value), kHighestShownSpeed), 3);
    case Readout::CruiseSpeed:
      return SpeedOrMarker(metric, "off");
    case Readout::Limit:
      return SpeedOrMarker(metric, "---");
    case Readout::Odometer:
      // Zero, a negative value or NaN fails this test and leaves the odometer blank.
      return metric.value > 0
                 ? CutToReadoutLength(PrintOneDecimal(ToSingle(metric.value / kKilometresPerMile)))
                 : "";
    case Readout::Fuel:
      if (fuel == FuelUnit::Litres) return metricText;
      return CutToReadoutLength(PrintInteger(Gallons(metric.value), 5) + " / " +
                                PrintInteger(Gallons(metric.capacity), 5));
    default:
      return metricText;
  }
}

}  // namespace dashwatch::telemetry
