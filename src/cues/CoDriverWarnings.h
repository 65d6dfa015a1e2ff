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
  bool rangeKnown = true;                   // FuelWarning: false, and rangeKm 0, when the
                                            // consumption or the fuel does not read, or
                                            // the range is beyond the widest shown
  double routeKm = 0;                       // FuelShort
  telemetry::GameSeconds late{0};           // DeliveryLate

  bool operator==(const CoDriverWarning&) const = default;
};

// Decides, cycle by cycle, which warnings to say: each once when it becomes true, and again
// only after it has stopped being true. Nothing is said, and nothing is noted, while the game
// is paused or not running, so what became true meanwhile is said when driving goes on. A
// value that does not read (missing, "", malformed) tells nothing: the warning stays as it
// was, as in a cycle without a document, so that a server that drops a member now and then
// does not repeat it. Only a reading re-arms it: one that clears the condition by its margin,
// or one that says there is nothing to warn of (a route of 0 km, no job). A subject switched
// off says nothing and forgets what it said, so switching it on says once what holds then.
class CoDriverWarnings {
 public:
  static constexpr telemetry::GameSeconds kRestStopSoon{30 * 60};
  // Once short of fuel, the range has to clear the distance left by this much, or by this
  // share of it, before it is said again: the average consumption and the route drift by a
  // few km, more on a long route, as the truck drives.
  static constexpr double kFuelShortRearmKm = 10;
  static constexpr double kFuelShortRearmShare = 0.05;
  // Once late, the delivery needs this much slack before it is said again: the route's
  // estimate moves by a few game minutes with the traffic and the road taken.
  static constexpr telemetry::GameSeconds kDeliveryLateRearm{10 * 60};

  // The warnings this cycle's readings give, in the order to say them: the rest stop, the
  // fuel, the delivery.
  std::vector<CoDriverWarning> Check(const telemetry::TripReadings& trip,
                                     const CoDriverChoices& choices);

  // The voice could not say this warning (it failed, or dropped it as stale): it counts as
  // not said, so the next cycle in which its condition holds says it again, once.
  void Forget(CoDriverWarningKind kind);

 private:
  // Whether each warning was said since its condition last cleared.
  struct Said {
    bool restStopSoon = false;
    bool restStopDue = false;
    bool fuelShort = false;
    bool fuelWarning = false;
    bool deliveryLate = false;
  };

  bool& SaidOf(CoDriverWarningKind kind);
  void CheckRestStop(const telemetry::TripReadings& trip, std::vector<CoDriverWarning>& out);
  void CheckFuel(const telemetry::TripReadings& trip, std::vector<CoDriverWarning>& out);
  void CheckDelivery(const telemetry::TripReadings& trip, std::vector<CoDriverWarning>& out);

  Said said_;
};

}  // namespace dashwatch::cues
