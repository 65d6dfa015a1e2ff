#pragma once

#include <map>
#include <optional>
#include <string>

#include "telemetry/CueSteps.h"
#include "telemetry/ReadoutSink.h"

namespace dashwatch::probe {

// Keeps the texts one poll cycle shows, in place of the dashboard's labels.
class ReadoutCollector : public telemetry::ReadoutSink {
 public:
  void Show(telemetry::Readout readout, const std::string& text) override;

  void Clear() { texts_.clear(); }
  bool Has(telemetry::Readout readout) const { return texts_.count(readout) != 0; }
  const std::string& Text(telemetry::Readout readout) const;
  // The texts shown, labelled, in the order: status, speed, limit, cruise, gear, rpm,
  // fuel, odometer; each text in double quotes so its padding shows.
  std::string Describe() const;

 private:
  std::map<telemetry::Readout, std::string> texts_;
};

// The probe makes no sounds and keeps no gradient: its cue steps only keep the co-driver's
// readings.
class SilentCueSteps : public telemetry::CueSteps {
 public:
  void UpdateGradient(int) override {}
  void CheckLimitChange(int) override {}
  void CheckOverSpeed(int, int) override {}
  void FollowTrip(const telemetry::TripReadings& trip) override { trip_ = trip; }

  const std::optional<telemetry::TripReadings>& Trip() const { return trip_; }

 private:
  std::optional<telemetry::TripReadings> trip_;
};

}  // namespace dashwatch::probe
