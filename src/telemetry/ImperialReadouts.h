#pragma once

#include <string>

#include "ReadoutSink.h"

namespace dashwatch::telemetry {

// The readouts' texts in miles per hour, miles and US gallons, made from the metric
// measures in the formats of the metric texts: speeds and the limit rounded to the nearest
// whole number ("%3d", at most 999 for the speed, "off" and "---" where the metric text has
// them), the odometer "%.1f", fuel "%5d / %5d" truncated. Readouts without a unit (gear,
// engine speed, status) give their metric text unchanged.
std::string ImperialText(Readout readout, const std::string& metricText,
                         const MetricMeasure& metric);

}  // namespace dashwatch::telemetry
