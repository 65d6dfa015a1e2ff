#include "ReadoutCollector.h"

#include <utility>

namespace dashwatch::probe {

using telemetry::Readout;

ReadoutCollector::ReadoutCollector(const telemetry::CycleReading& reading) {
  texts_[Readout::ConnectionStatus] = reading.connection == telemetry::ConnectionState::Connected
                                          ? "Server Connected"
                                          : "Server not found";
  for (const telemetry::ReadoutText& text : reading.readouts) texts_[text.readout] = text.text;
}

const std::string& ReadoutCollector::Text(Readout readout) const {
  static const std::string kNone;
  const auto found = texts_.find(readout);
  return found == texts_.end() ? kNone : found->second;
}

std::string ReadoutCollector::Describe() const {
  static const std::pair<Readout, const char*> kLabels[] = {
      {Readout::ConnectionStatus, "status"},
      {Readout::Speed, "speed"},
      {Readout::Limit, "limit"},
      {Readout::CruiseSpeed, "cruise"},
      {Readout::Gear, "gear"},
      {Readout::EngineRpm, "rpm"},
      {Readout::Fuel, "fuel"},
      {Readout::Odometer, "odometer"},
  };
  std::string line;
  for (const auto& [readout, label] : kLabels) {
    if (!Has(readout)) {
      continue;
    }
    if (!line.empty()) {
      line += ' ';
    }
    line += label;
    line += "=\"" + Text(readout) + '"';
  }
  return line;
}

}  // namespace dashwatch::probe
