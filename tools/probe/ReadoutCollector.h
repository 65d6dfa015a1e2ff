#pragma once

#include <map>
#include <optional>
#include <string>

#include "telemetry/CycleReading.h"

namespace dashwatch::probe {

// Keeps the texts one poll cycle shows, in place of the dashboard's labels; the connection
// state in the words of the dashboard's English texts.
class ReadoutCollector {
 public:
  explicit ReadoutCollector(const telemetry::CycleReading& reading);

  bool Has(telemetry::Readout readout) const { return texts_.count(readout) != 0; }
  const std::string& Text(telemetry::Readout readout) const;
  // The texts shown, labelled, in the order: status, speed, limit, cruise, gear, rpm,
  // fuel, odometer; each text in double quotes so its padding shows.
  std::string Describe() const;

 private:
  std::map<telemetry::Readout, std::string> texts_;
};

}  // namespace dashwatch::probe
