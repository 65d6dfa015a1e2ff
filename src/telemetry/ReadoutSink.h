#pragma once

#include <string>

namespace dashwatch::telemetry {

// The places where the poll cycle shows its texts.
enum class Readout {
  ConnectionStatus,  // status panel 0
  Fuel,              // status panel 1
  Odometer,          // status panel 2
  Speed,
  CruiseSpeed,
  Gear,
  EngineRpm,
  Limit,
};

// The metric quantity behind a readout text, as the read took it from the document before
// formatting: km/h for speed, cruise speed and limit, km for the odometer, litres for fuel
// (with the tank's capacity beside it).
struct MetricMeasure {
  long double value = 0;
  long double capacity = 0;
};

// Receives each readout text (UTF-8) the moment it is made, so a read that fails part-way
// leaves the texts made before it on show.
class ReadoutSink {
 public:
  virtual ~ReadoutSink() = default;
  virtual void Show(Readout readout, const std::string& text) = 0;
  // A text made from a measure in metric units, which a sink may show in other units.
  virtual void ShowMeasured(Readout readout, const std::string& text,
                            const MetricMeasure& /*metric*/) {
    Show(readout, text);
  }
};

}  // namespace dashwatch::telemetry
