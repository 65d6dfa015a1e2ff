#include "TripScript.h"

#include <algorithm>
#include <cmath>

#include "DriveScript.h"
#include "Timeline.h"

namespace dashwatch::sim {
namespace {

// Game time when the drive starts: day 5, 05:11.
constexpr std::int64_t kStartGameSeconds = 4 * 86400 + 5 * 3600 + 11 * 60;
constexpr auto kLoopGameSeconds = static_cast<std::int64_t>(kDriveLoopSeconds * kTimeScale);

constexpr std::int64_t kRestStopAtStart = 45 * 60;

// The job: 391 km to go and 6 h 13 min to its deadline. The navigation estimates the route
// at 75 km/h of game time, 5 h 12 min 48 s at the start; but the clock runs 19 times faster
// than the truck's kilometres shorten the route, so the slack shrinks by about 18 game
// seconds every second until the delivery turns late.
constexpr double kRouteMetresAtStart = 391000.0;
constexpr double kNavigationPaceKmh = 75.0;
constexpr std::int64_t kJobTimeAtStart = 6 * 3600 + 13 * 60;

// 211 l at the start, just above the game's warning at 15 % of the tank (210 l). The trip's
// average consumption climbs as the loaded truck works the hills, and the fuel used is that
// average times the distance: the range falls faster than the route shortens.
constexpr double kFuelAtStart = 211.0;
const Timeline kAverageConsumption{{0, 0.50}, {kDriveLoopSeconds, 0.56}};

}  // namespace

void SetTrip(DriveState& state, double t, double completedLoops, double metresThisLoop,
             double netMetresThisLoop) {
  state.gameSeconds =
      kStartGameSeconds + static_cast<std::int64_t>(state.secondsSinceStart * kTimeScale);
  const std::int64_t loopStart =
      kStartGameSeconds + static_cast<std::int64_t>(completedLoops) * kLoopGameSeconds;
  const std::int64_t intoLoop = std::max<std::int64_t>(state.gameSeconds - loopStart, 0);
  state.untilRestStopSeconds = std::max<std::int64_t>(kRestStopAtStart - intoLoop, 0);

  state.jobDeadlineSeconds = loopStart + kJobTimeAtStart;
  state.jobRemainingSeconds =
      std::max<std::int64_t>(state.jobDeadlineSeconds - state.gameSeconds, 0);
  // Whole metres, as the document writes the distance.
  state.routeMetres = std::floor(kRouteMetresAtStart - netMetresThisLoop);
  state.routeSeconds =
      static_cast<std::int64_t>(state.routeMetres / 1000.0 / kNavigationPaceKmh * 3600.0);

  state.fuelAverageConsumption = kAverageConsumption.ValueAt(t);
  state.fuelLitres = kFuelAtStart - state.fuelAverageConsumption * metresThisLoop / 1000.0;
}

}  // namespace dashwatch::sim
