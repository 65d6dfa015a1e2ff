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

// Receives each readout text (UTF-8) the moment it is made, so a read that fails part-way
// leaves the texts made before it on show.
class ReadoutSink {
 public:
  virtual ~ReadoutSink() = default;
  virtual void Show(Readout readout, const std::string& text) = 0;
};

}  // namespace dashwatch::telemetry
