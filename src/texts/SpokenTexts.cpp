#include "SpokenTexts.h"

#include "CoDriverTexts.h"

namespace dashwatch::texts {

namespace {

// Time left or late in whole minutes, as the panels show it.
QString SpokenDuration(telemetry::GameSeconds duration, bool systemVoice) {
  const long long minutes = CoDriverTexts::WholeMinutes(duration);
  const int hours = static_cast<int>(minutes / 60);
  const int rest = static_cast<int>(minutes % 60);
  const QString hoursText = systemVoice ? SpokenTexts::tr("%n hour(s)", "system voice", hours)
                                        : SpokenTexts::tr("%n hour(s)", "", hours);
  const QString minutesText = systemVoice ? SpokenTexts::tr("%n minute(s)", "system voice", rest)
                                          : SpokenTexts::tr("%n minute(s)", "", rest);
  if (hours == 0) return minutesText;
  if (rest == 0) return hoursText;
  return SpokenTexts::tr("%1 %2", "hours, then minutes").arg(hoursText, minutesText);
}

QString FuelShort(const cues::CoDriverWarning& warning, bool miles, bool systemVoice) {
  const QString text =
      miles ? (systemVoice ? SpokenTexts::tr("Fuel for %1 miles, %2 miles to go", "system voice")
                           : SpokenTexts::tr("Fuel for %1 miles, %2 miles to go"))
            : (systemVoice ? SpokenTexts::tr("Fuel for %1 km, %2 km to go", "system voice")
                           : SpokenTexts::tr("Fuel for %1 km, %2 km to go"));
  return text.arg(CoDriverTexts::WholeRange(warning.rangeKm, miles))
      .arg(CoDriverTexts::WholeDistanceLeft(warning.routeKm, miles));
}

QString FuelWarning(const cues::CoDriverWarning& warning, bool miles, bool systemVoice) {
  if (!warning.rangeKnown) {
    return systemVoice ? SpokenTexts::tr("Low fuel", "system voice") : SpokenTexts::tr("Low fuel");
  }
  const QString text =
      miles ? (systemVoice ? SpokenTexts::tr("Low fuel, fuel for %1 miles", "system voice")
                           : SpokenTexts::tr("Low fuel, fuel for %1 miles"))
            : (systemVoice ? SpokenTexts::tr("Low fuel, fuel for %1 km", "system voice")
                           : SpokenTexts::tr("Low fuel, fuel for %1 km"));
  return text.arg(CoDriverTexts::WholeRange(warning.rangeKm, miles));
}

}  // namespace

QString SpokenTexts::NewLimit(const QString& shownNumber, bool milesPerHour, bool systemVoice) {
  // Four texts, so that a language that says the unit can say the right one, and the
  // system's voice can have its own spelling.
  if (systemVoice) {
    return milesPerHour ? tr("Speed limit %1", "mph, system voice").arg(shownNumber)
                        : tr("Speed limit %1", "km/h, system voice").arg(shownNumber);
  }
  return milesPerHour ? tr("Speed limit %1", "mph").arg(shownNumber)
                      : tr("Speed limit %1", "km/h").arg(shownNumber);
}

QString SpokenTexts::LimitEnded(bool systemVoice) {
  return systemVoice ? tr("Speed limit ended", "system voice") : tr("Speed limit ended");
}

QString SpokenTexts::CoDriverWarning(const cues::CoDriverWarning& warning, bool miles,
                                     bool systemVoice) {
  using Kind = cues::CoDriverWarningKind;
  switch (warning.kind) {
    case Kind::RestStopSoon:
      return (systemVoice ? tr("Rest stop in %1", "system voice") : tr("Rest stop in %1"))
          .arg(SpokenDuration(warning.untilRestStop, systemVoice));
    case Kind::RestStopDue:
      return systemVoice ? tr("Time for a rest stop", "system voice") : tr("Time for a rest stop");
    case Kind::FuelShort:
      return FuelShort(warning, miles, systemVoice);
    case Kind::FuelWarning:
      return FuelWarning(warning, miles, systemVoice);
    case Kind::DeliveryLate:
      return (systemVoice ? tr("Delivery late by %1", "system voice") : tr("Delivery late by %1"))
          .arg(SpokenDuration(warning.late, systemVoice));
  }
  return {};
}

}  // namespace dashwatch::texts
