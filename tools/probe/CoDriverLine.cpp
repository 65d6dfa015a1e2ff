/*
 * Turns one trip reading into a single line of quoted fields, taking the wording from
 * CoDriverTexts.
 */
#include "CoDriverLine.h"

#include "texts/CoDriverTexts.h"

namespace dashwatch::probe {

std::string DescribeCoDriver(const telemetry::TripReadings& trip) {
  using texts::CoDriverTexts;
  const bool driving = telemetry::StateOf(trip) == telemetry::GameState::Driving;
  const CoDriverTexts::Panel game = CoDriverTexts::GamePanel(trip, {});
  const CoDriverTexts::Panel range = CoDriverTexts::RangePanel(trip, {}, false);
  const auto quoted = [](const QString& text) { return '"' + text.toStdString() + '"'; };
  // The game panel's one text lands in a different field by state: in "rest" while driving,
  // otherwise in "game" with "rest" empty.
  return "game=" + (driving ? std::string("\"Driving\"") : quoted(game.text)) +
         " rest=" + (driving ? quoted(game.text) : std::string("\"\"")) +
         " range=" + quoted(range.text) + " slack=" + quoted(CoDriverTexts::Slack(trip));
}

}  // namespace dashwatch::probe
