#include "CoDriverTexts.h"

#include <algorithm>
#include <cmath>

#include "telemetry/ImperialReadouts.h"

namespace dashwatch::texts {

namespace {

using telemetry::GameSeconds;

// The widest clock the 48-px panels show; the tooltips give a longer time in full.
constexpr GameSeconds kWidestShownClock{99 * 3600 + 59 * 60};

double InUnit(double kilometres, bool miles) {
  return miles ? kilometres / static_cast<double>(telemetry::kKilometresPerMile) : kilometres;
}

// The slack as a clock shows it, for a panel that has no room for words: "+1:10", "-0:20";
// days away, "+99h+".
QString SignedClock(GameSeconds slack) {
  const bool late = slack.count() < 0;
  const GameSeconds size = late ? -slack : slack;
  return (late ? QStringLiteral("-") : QStringLiteral("+")) +
         (size > kWidestShownClock ? QStringLiteral("99h+") : CoDriverTexts::Clock(size));
}

QString RestStopTip(const telemetry::TripReadings& trip) {
  const GameSeconds left = *trip.untilRestStop;
  if (left.count() <= 0) return CoDriverTexts::tr("Rest stop due now");
  QString tip =
      CoDriverTexts::tr("Next rest stop in %1 of game time").arg(CoDriverTexts::Duration(left));
  if (trip.timeScale) {  // only a speed a game runs its clock at reads
    const auto real =
        GameSeconds(std::llround(static_cast<double>(left.count()) / *trip.timeScale));
    tip += u'\n' + CoDriverTexts::tr("About %1 of real time").arg(CoDriverTexts::Duration(real));
  }
  return tip;
}

// Distances at the widest shown are told as "more than" it: the real one is not known.
QStringList FuelLines(const telemetry::TripReadings& trip, double range, bool miles) {
  const QString rangeText = CoDriverTexts::Distance(CoDriverTexts::WholeRange(range, miles), miles);
  QStringList lines{
      telemetry::BeyondShown(range)
          ? CoDriverTexts::tr("Fuel range more than %1 at the average consumption").arg(rangeText)
          : CoDriverTexts::tr("Fuel range %1 at the average consumption").arg(rangeText)};
  if (telemetry::HasRoute(trip)) {
    const QString routeText =
        CoDriverTexts::Distance(CoDriverTexts::WholeDistanceLeft(*trip.routeKm, miles), miles);
    lines << (telemetry::BeyondShown(*trip.routeKm)
                  ? CoDriverTexts::tr("More than %1 to the destination").arg(routeText)
                  : CoDriverTexts::tr("%1 to the destination").arg(routeText));
  }
  if (telemetry::RangeShortOfRoute(trip)) {
    lines << CoDriverTexts::tr("The fuel will not reach the destination");
  }
  return lines;
}

QString SlackLine(GameSeconds slack) {
  if (slack.count() < 0)
    return CoDriverTexts::tr("Delivery late by %1").arg(CoDriverTexts::Duration(-slack));
  return CoDriverTexts::tr("Delivery on time, %1 to spare").arg(CoDriverTexts::Duration(slack));
}

}  // namespace

CoDriverTexts::Panel CoDriverTexts::GamePanel(const telemetry::TripReadings& trip,
                                              const cues::CoDriverChoices& shown) {
  if (shown == cues::CoDriverChoices{false, false, false}) return {};
  switch (telemetry::StateOf(trip)) {
    case telemetry::GameState::NotRunning:
      return {tr("Offline", "status panel 48 px wide: the game is not running"),
              tr("The telemetry server answers, but the game is not running"), false};
    case telemetry::GameState::Paused:
      return {tr("Paused", "status panel 48 px wide"), tr("The game is paused"), false};
    case telemetry::GameState::Driving:
      break;
  }
  if (!shown.restStop || !trip.untilRestStop) return {};
  const GameSeconds left = std::max(*trip.untilRestStop, GameSeconds{0});
  return {Clock(std::min(left, kWidestShownClock)), RestStopTip(trip),
          left <= cues::CoDriverWarnings::kRestStopSoon};
}

CoDriverTexts::Panel CoDriverTexts::GameNotRunningPanel(const cues::CoDriverChoices& shown) {
  if (shown == cues::CoDriverChoices{false, false, false}) return {};
  return {tr("Offline", "status panel 48 px wide: the game is not running"),
          tr("The game is not running"), false};
}

CoDriverTexts::Panel CoDriverTexts::RangePanel(const telemetry::TripReadings& trip,
                                               const cues::CoDriverChoices& shown, bool miles) {
  Panel panel;
  QStringList lines;
  const auto range = telemetry::FuelRangeKm(trip);
  if (shown.fuel && range) {
    // A bare number, as on the panels beside it; the tooltip names the unit.
    panel.marked = telemetry::RangeShortOfRoute(trip);
    panel.text = (panel.marked ? QStringLiteral("!") : QString()) +
                 QString::number(WholeRange(*range, miles));
    lines = FuelLines(trip, *range, miles);
  }
  if (shown.fuel && trip.fuelWarningOn == true) lines << tr("The game's low-fuel warning is on");
  const auto slack = telemetry::DeliverySlack(trip);
  if (shown.deadline && slack) {
    lines << SlackLine(*slack);
    if (!shown.fuel) {
      panel.text = SignedClock(*slack);
      panel.marked = slack->count() < 0;
    }
  }
  panel.tip = lines.join(u'\n');
  return panel;
}

QString CoDriverTexts::Slack(const telemetry::TripReadings& trip) {
  const auto slack = telemetry::DeliverySlack(trip);
  return slack ? SlackLine(*slack) : QString();
}

long long CoDriverTexts::WholeMinutes(GameSeconds duration) {
  return (std::max<long long>(duration.count(), 0) + 59) / 60;
}

QString CoDriverTexts::Duration(GameSeconds duration) {
  const long long minutes = WholeMinutes(duration);
  if (minutes < 60) return tr("%1 min").arg(minutes);
  return tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

QString CoDriverTexts::Clock(GameSeconds duration) {
  const long long minutes = WholeMinutes(duration);
  return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

long long CoDriverTexts::WholeRange(double kilometres, bool miles) {
  return static_cast<long long>(
      std::floor(InUnit(std::min(kilometres, telemetry::kWidestShownKm), miles)));
}

long long CoDriverTexts::WholeDistanceLeft(double kilometres, bool miles) {
  return static_cast<long long>(
      std::ceil(InUnit(std::min(kilometres, telemetry::kWidestShownKm), miles)));
}

QString CoDriverTexts::Distance(long long whole, bool miles) {
  return miles ? tr("%1 mi").arg(whole) : tr("%1 km").arg(whole);
}

}  // namespace dashwatch::texts
