#pragma once

#include <array>
#include <string>
#include <vector>

#include "settings/SettingsValues.h"
#include "telemetry/CycleReading.h"

namespace dashwatch::session {

// A readout's text in the units chosen (UTF-8).
struct ReadoutDisplay {
  telemetry::Readout readout = telemetry::Readout::Speed;
  std::string text;

  bool operator==(const ReadoutDisplay&) const = default;
};
using ReadoutDisplays = std::vector<ReadoutDisplay>;

// The readouts' texts as the reads last made them, in metric units, so that they can be
// made again in other units. The driving cues never see these: they judge the km/h values.
class ShownReadouts {
 public:
  // Keeps the text and gives it in the units.
  ReadoutDisplay Keep(const telemetry::ReadoutText& text, settings::UnitSystem units);
  void Forget(telemetry::Readout readout);
  // The texts made from a measure, made again in the units; the others (" - ", the texts
  // before the first cycle) stay as they are and are not given.
  ReadoutDisplays InUnits(settings::UnitSystem units) const;

  // The readout's text kept last, in the units.
  std::string InUnits(telemetry::Readout readout, settings::UnitSystem units) const;
  // A readout's text in the units.
  static std::string InUnits(const telemetry::ReadoutText& text, settings::UnitSystem units);

 private:
  std::array<telemetry::ReadoutText, 8> shown_{};  // by telemetry::Readout
};

}  // namespace dashwatch::session
