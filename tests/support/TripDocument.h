#pragma once

#include <string>

namespace dashwatch::testsupport {

// The members of a document that the co-driver reads, each as the JSON text inside its
// object; the readouts' members around them are fixed.
struct Trip {
  std::string game = R"("connected":true,"paused":false,"timeScale":19.0,)"
                     R"("nextRestStopTime":"0001-01-01T08:59:00Z")";
  std::string fuel = R"("fuel":300.0,"fuelAverageConsumption":0.5,"fuelWarningOn":false)";
  std::string job = R"("remainingTime":"0001-01-01T03:00:00Z",)"
                    R"("deadlineTime":"0001-01-06T08:30:00Z")";
  std::string route = R"("estimatedTime":"0001-01-01T01:50:00Z","estimatedDistance":180000.0)";
  int limit = 60;
};

inline std::string TripDocument(const Trip& trip) {
  return R"({"game":{)" + trip.game +
         R"(},"truck":{"speed":50.0,"cruiseControlSpeed":0.0,"odometer":1.0,)"
         R"("displayedGear":5,"engineRpm":1200.0,"fuelCapacity":400.0,)" +
         trip.fuel + R"(,"placement":{"x":0.0,"y":10.0,"z":0.0}},"job":{)" + trip.job +
         R"(},"navigation":{"speedLimit":)" + std::to_string(trip.limit) + "," + trip.route + "}}";
}

}  // namespace dashwatch::testsupport
