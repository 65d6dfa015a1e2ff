#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ConnectionState.h"
#include "ConversionError.h"
#include "Placement.h"
#include "ReadoutSink.h"
#include "TripReadings.h"

namespace dashwatch::telemetry {

// A readout text as the reads made it (UTF-8, metric units), with the measure behind it
// where it has one.
struct ReadoutText {
  Readout readout = Readout::Speed;
  std::string text;
  std::optional<MetricMeasure> metric;

  bool operator==(const ReadoutText&) const = default;
};

// What one poll cycle read from the fetched body, in the order it was read. A conversion
// error ends the reads at its row: the texts before it are kept, the values after it stay
// empty, and the error is kept for the caller to report.
struct CycleReading {
  ConnectionState connection = ConnectionState::NotFound;
  bool documentRead = false;  // the body was one JSON object
  std::vector<ReadoutText> readouts;
  // Once "truck" was read whole: the speed as shown (0 to 999) and the truck's placement.
  std::optional<int> speedValue;
  std::optional<Placement> placement;
  // Once "navigation" was read: the limit, 0 for none.
  std::optional<int> limitValue;
  // Once both were read: the co-driver's readings, which never fail.
  std::optional<TripReadings> trip;
  std::optional<ConversionError> conversionError;
};

}  // namespace dashwatch::telemetry
