#pragma once

#include <vector>

#include "telemetry/TripReadings.h"

namespace dashwatch::cues {

// Which of the co-driver's three subjects the user wants shown and said.
struct CoDriverChoices {
  bool restStop = true;
  bool fuel = true;
  bool deadline = true;

  bool operator==(const CoDriverChoices&) const = default;
};

enum class CoDriverWarningKind {
  RestStopSoon,  // the next rest stop is due within kRestStopSoon of game time
  RestStopDue,   // the rest stop is due now
  FuelShort,     // the fuel range falls short of the distance to the destination
  FuelWarning,   // the game's own low-fuel warning came on
  DeliveryLate,  // the route's estimate runs past the job's deadline
};

// One warning to say, with the numbers it says.
struct CoDriverWarning {
  CoDriverWarningKind kind = CoDriverWarningKind::RestStopSoon;
  telemetry::GameSeconds untilRestStop{0};  // RestStopSoon
  double rangeKm = 0;                       // FuelShort, FuelWarning
  double routeKm = 0;                       // FuelShort
  telemetry::GameSeconds late{0};           // DeliveryLate

  bool operator==(const CoDriverWarning&) const = default;
};

// Decides, cycle by cycle, which warnings to say: each once when it becomes true, and again
// only after it has stopped being true. Nothing is said, and nothing is noted, while the game
// is paused or not running, so what became true meanwhile is said when driving goes on.
class CoDriverWarnings {
 public:
  static constexpr telemetry::GameSeconds kRestStopSoon{30 * 60};

  // The warnings this cycle's readings give, in the order to say them.
  std::vector<CoDriverWarning> Check(const telemetry::TripReadings& trip,
                                     const CoDriverChoices& choices);
};

}  // namespace dashwatch::cues
