#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "telemetry/CycleReading.h"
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

// A cycle's reading as the log of what the cycle shows and which cue steps its values reach,
// in the order the session takes them: the connection state, the truck's texts, the gradient
// (once the truck was read), the limit's text, then the limit's and the alarm's steps.
inline EventLog CycleEvents(const CycleReading& reading) {
  EventLog log{std::string("ConnectionStatus=") + (reading.connection == ConnectionState::Connected
                                                       ? "Server Connected"
                                                       : "Server not found")};
  const auto gradient = [&] {
    if (reading.speedValue && reading.placement) {
      log.push_back("UpdateGradient(" + std::to_string(*reading.speedValue) +
                    ") y=" + std::to_string(reading.placement->PlacementY));
    }
  };
  bool gradientLogged = false;
  for (const ReadoutText& text : reading.readouts) {
    if (text.readout == Readout::Limit && !gradientLogged) {
      gradient();
      gradientLogged = true;
    }
    log.push_back(std::string(ReadoutName(text.readout)) + "=" + text.text);
  }
  if (!gradientLogged) gradient();
  if (reading.speedValue && reading.limitValue) {
    log.push_back("CheckLimitChange(" + std::to_string(*reading.limitValue) + ")");
    log.push_back("CheckOverSpeed(" + std::to_string(*reading.speedValue) + "," +
                  std::to_string(*reading.limitValue) + ")");
  }
  return log;
}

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

// What a whole poll cycle logs (CycleEvents): no answer; an answer that is not a document; the
// worked example read with every cue step.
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
