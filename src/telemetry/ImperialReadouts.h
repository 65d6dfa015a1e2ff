#pragma once

#include <string>

#include "ReadoutSink.h"

namespace dashwatch::telemetry {

inline constexpr long double kKilometresPerMile = 1.609344L;

// What fuel is measured in where the roads are in miles: litres at British pumps, US gallons
// at American ones.
enum class FuelUnit { Litres, UsGallons };

// The readouts' texts in miles per hour and miles, and fuel in the unit given, made from the
// metric measures in the formats of the metric texts: speeds, the limit and gallons rounded
// to the nearest whole number ("%3d", at most 999 for the speed, "off" and "---" where the
// metric text has them; fuel "%5d / %5d"), the odometer "%.1f". Readouts without a unit
// (gear, engine speed, status), and fuel in litres, give their metric text unchanged.
std::string ImperialText(Readout readout, const std::string& metricText,
                         const MetricMeasure& metric, FuelUnit fuel);

}  // namespace dashwatch::telemetry
