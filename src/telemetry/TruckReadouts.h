#pragma once

#include "Placement.h"
#include "ReadoutSink.h"
#include "TelemetryDocument.h"

namespace dashwatch::telemetry {

// Reads "truck": speed, cruise speed, odometer, gear, engine speed and fuel, in this order,
// each text shown the moment it is made, then the placement. Gives the speed as shown
// (0 to 999). Throws ConversionError at the first row that cannot be read; the rows before
// it stay shown and the placement fields after it keep their values.
int ReadTruck(TelemetryDocument& document, ReadoutSink& view, Placement& placement);

// Reads "navigation": shows the speed limit and gives it truncated, 0 when there is none.
// Throws ConversionError like ReadTruck.
int ReadNavigation(TelemetryDocument& document, ReadoutSink& view);

}  // namespace dashwatch::telemetry
