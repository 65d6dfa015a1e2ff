#pragma once

#include <string>

#include "telemetry/TripReadings.h"

namespace dashwatch::probe {

// The co-driver's panels as the dashboard shows them in English and metric units, every
// subject on: game="…" rest="…" range="…" slack="…". The game is "Driving" or the text of
// its panel; rest and range are the panels' texts; slack is the delivery's line of the range
// panel's tooltip.
std::string DescribeCoDriver(const telemetry::TripReadings& trip);

}  // namespace dashwatch::probe
