#pragma once

#include <optional>
#include <string_view>

#include "TripReadings.h"

namespace dashwatch::telemetry {

// Reads a point in game time or a duration as the server writes both: a UTC date
// "YYYY-MM-DDTHH:MM:SSZ" counted from 0001-01-01T00:00:00Z, so "0001-01-02T03:10:00Z" is
// 97,800 s and "0001-02-01T00:00:00Z" 31 days. A fraction of a second (".5", one digit or
// more) may stand before the 'Z'; it is dropped. Anything else is empty: another shape, a
// field out of its range (month 13, 30 February, hour 24, second 60), a missing 'Z', white
// space or anything after the 'Z'.
std::optional<GameSeconds> ParseGameTime(std::string_view text);

}  // namespace dashwatch::telemetry
