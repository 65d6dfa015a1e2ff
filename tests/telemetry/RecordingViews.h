#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "telemetry/CueSteps.h"
#include "telemetry/Placement.h"
#include "telemetry/ReadoutSink.h"

namespace dashwatch::telemetry::testing {

inline const char* ReadoutName(Readout readout) {
  switch (readout) {
    case Readout::ConnectionStatus:
      return "ConnectionStatus";
    case Readout::Fuel:
      return "Fuel";
    case Readout::Odometer:
      return "Odometer";
    case Readout::Speed:
      return "Speed";
    case Readout::CruiseSpeed:
      return "CruiseSpeed";
    case Readout::Gear:
      return "Gear";
    case Readout::EngineRpm:
      return "EngineRpm";
    case Readout::Limit:
      return "Limit";
  }
  return "?";
}

// One log of everything the cycle does, in order: "Speed= 87", "UpdateGradient(87) y=56.125".
using EventLog = std::vector<std::string>;

class RecordingSink : public ReadoutSink {
 public:
  explicit RecordingSink(EventLog& log) : log_(log) {}
  void Show(Readout readout, const std::string& text) override {
    log_.push_back(std::string(ReadoutName(readout)) + "=" + text);
  }

 private:
  EventLog& log_;
};

class RecordingCueSteps : public CueSteps {
 public:
  RecordingCueSteps(EventLog& log, const Placement& placement) : log_(log), placement_(placement) {}
  void UpdateGradient(int speedValue) override {
    log_.push_back("UpdateGradient(" + std::to_string(speedValue) +
                   ") y=" + std::to_string(placement_.PlacementY));
  }
  void CheckLimitChange(int limitValue) override {
    log_.push_back("CheckLimitChange(" + std::to_string(limitValue) + ")");
  }
  void CheckOverSpeed(int speedValue, int limitValue) override {
    log_.push_back("CheckOverSpeed(" + std::to_string(speedValue) + "," +
                   std::to_string(limitValue) + ")");
  }

 private:
  EventLog& log_;
  const Placement& placement_;
};

// The document of the worked example in the readouts' documentation.
inline constexpr const char* kWorkedExample =
    R"({"truck":{"speed":87.6543,"cruiseControlSpeed":80.0,"odometer":123456.78,)"
    R"("displayedGear":11,"engineRpm":1432.9,"fuel":432.6,"fuelCapacity":1400.0,)"
    R"("placement":{"x":-31234.5,"y":56.125,"z":-12345.25}},"navigation":{"speedLimit":90.0}})";

// The texts, in order, that the worked example shows.
inline const EventLog kWorkedExampleTexts = {
    "Speed= 87",          "CruiseSpeed= 80",    "Odometer=123456.8", "Gear=11",
    "EngineRpm=1432 rpm", "Fuel=  432 /  1400", "Limit= 90",
};

// What a whole poll cycle records: no answer; an answer that is not a document; the worked
// example read with every cue step.
inline const EventLog kNotFound = {"ConnectionStatus=Server not found", "Speed= - ",
                                   "CruiseSpeed= - ", "Limit= - "};
inline const EventLog kConnectedOnly = {"ConnectionStatus=Server Connected"};
inline const EventLog kWorkedExampleCycle = {
    "ConnectionStatus=Server Connected",
    "Speed= 87",
    "CruiseSpeed= 80",
    "Odometer=123456.8",
    "Gear=11",
    "EngineRpm=1432 rpm",
    "Fuel=  432 /  1400",
    "UpdateGradient(87) y=56.125000",
    "Limit= 90",
    "CheckLimitChange(90)",
    "CheckOverSpeed(87,90)",
};

// The worked example with the first occurrence of `from` replaced by `to`.
inline std::string WorkedExampleWith(const std::string& from, const std::string& to) {
  std::string document = kWorkedExample;
  const auto at = document.find(from);
  if (at == std::string::npos) throw std::logic_error("not in the worked example: " + from);
  document.replace(at, from.size(), to);
  return document;
}

}  // namespace dashwatch::telemetry::testing
