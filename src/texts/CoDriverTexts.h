#pragma once

#include <QCoreApplication>
#include <QString>

#include "cues/CoDriverWarnings.h"
#include "telemetry/TripReadings.h"

namespace dashwatch::texts {

// What the co-driver's two status panels show, their tooltips and what it says, in the
// window's language. Distances in kilometres or miles; durations are game time.
class CoDriverTexts {
  Q_DECLARE_TR_FUNCTIONS(CoDriverTexts)

 public:
  // One panel's text and the tooltip that says it in full; both empty when there is nothing.
  struct Panel {
    QString text;
    QString tip;
    bool marked = false;  // a warning the panel draws so that it catches the eye
  };

  // The game's panel: "not running" or "paused" when the game is not driving, otherwise the
  // game time to the next rest stop ("h:mm", at most "99:59"; the tooltip has it in full) when
  // that subject is shown. Empty with every subject switched off.
  static Panel GamePanel(const telemetry::TripReadings& trip, const cues::CoDriverChoices& shown);
  // The fuel panel: the fuel range, marked when it falls short of the destination; its
  // tooltip also gives the delivery's slack. With the fuel not shown, the slack alone.
  // No server answers on this computer while a game has Dashwatch's plugin: the game is not
  // running. Nothing when every subject is off.
  static Panel GameNotRunningPanel(const cues::CoDriverChoices& shown);
  static Panel RangePanel(const telemetry::TripReadings& trip, const cues::CoDriverChoices& shown,
                          bool miles);
  // The delivery's slack in full ("on time, 1 h 10 min to spare", "late by 20 min"); empty
  // without a job or a route.
  static QString Slack(const telemetry::TripReadings& trip);

  // Whole minutes, rounded up as a countdown shows them: "0:00" only once it is due.
  static long long WholeMinutes(telemetry::GameSeconds duration);
  // A duration as "1 h 10 min" or "20 min", rounded up to whole minutes.
  static QString Duration(telemetry::GameSeconds duration);
  // A duration as a clock shows it, "h:mm", rounded up to whole minutes.
  static QString Clock(telemetry::GameSeconds duration);
  // Kilometres in whole kilometres or miles: a range rounded down, a distance left rounded
  // up, so that a range short of the distance never reads as the same number. Both at most
  // telemetry::kWidestShownKm.
  static long long WholeRange(double kilometres, bool miles);
  static long long WholeDistanceLeft(double kilometres, bool miles);
  // A whole distance with its unit ("120 km", "75 mi").
  static QString Distance(long long whole, bool miles);
};

}  // namespace dashwatch::texts
