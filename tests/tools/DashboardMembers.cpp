#include "DashboardMembers.h"

#include <simdjson.h>

namespace dashwatch::tools_test {

DashboardMembers ReadDashboardMembers(const std::string& document) {
  simdjson::dom::parser parser;
  const simdjson::dom::object root = parser.parse(document).get_object();
  for (const char* section : {"game", "truck", "trailer", "job", "navigation"}) {
    root[section].get_object().value();  // throws when absent or not an object
  }
  const simdjson::dom::object truck = root["truck"].get_object();
  const simdjson::dom::object placement = truck["placement"].get_object();
  DashboardMembers members;
  members.speed = truck["speed"].get_double();
  members.cruiseControlSpeed = truck["cruiseControlSpeed"].get_double();
  members.odometer = truck["odometer"].get_double();
  members.displayedGear = truck["displayedGear"].get_int64();
  members.engineRpm = truck["engineRpm"].get_double();
  members.fuel = truck["fuel"].get_double();
  members.fuelCapacity = truck["fuelCapacity"].get_double();
  members.x = placement["x"].get_double();
  members.y = placement["y"].get_double();
  members.z = placement["z"].get_double();
  members.speedLimit = root["navigation"]["speedLimit"].get_double();
  return members;
}

}  // namespace dashwatch::tools_test
