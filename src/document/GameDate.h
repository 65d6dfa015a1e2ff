#pragma once

#include <cstdint>
#include <string>

namespace dashwatch::document {

// The document's way of writing game times and durations: an ISO 8601 UTC date counted from
// 0001-01-01T00:00:00Z, so 10 h 52 min is "0001-01-01T10:52:00Z" and 27 h 10 min rolls into
// the next day, "0001-01-02T03:10:00Z". Negative seconds write the zero date; anything past
// the year 9999 writes its last second, so the text always has four-digit years.
std::string WriteGameDate(std::int64_t secondsSinceYearOne);

}  // namespace dashwatch::document
