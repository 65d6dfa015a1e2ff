#pragma once

#include <cstdint>
#include <string>

namespace dashwatch::tools_test {

// The members of a telemetry document that the dashboard reads.
struct DashboardMembers {
  double speed = 0.0;
  double cruiseControlSpeed = 0.0;
  double odometer = 0.0;
  std::int64_t displayedGear = 0;
  double engineRpm = 0.0;
  double fuel = 0.0;
  double fuelCapacity = 0.0;
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double speedLimit = 0.0;
};

// Parses a document and takes those members, after checking that it is an object holding
// the objects "game", "truck", "trailer", "job" and "navigation". Throws when anything is
// missing or of the wrong kind (the gear must be an integer literal).
DashboardMembers ReadDashboardMembers(const std::string& document);

}  // namespace dashwatch::tools_test
