/*
 * Stores the last text of each readout with its metric measure, and converts only when a text is
 * asked for. A change of units thus needs no new reading, and repeated changes add up no rounding.
 */
#include "ShownReadouts.h"

#include "telemetry/ImperialReadouts.h"

namespace dashwatch::session {

namespace {

// The enumerator's value is the index, so it must stay below the array's size of 8.
std::size_t At(telemetry::Readout readout) {
  return static_cast<std::size_t>(readout);
}

}  // namespace

ReadoutDisplay ShownReadouts::Keep(const telemetry::ReadoutText& text, settings::UnitSystem units) {
  shown_[At(text.readout)] = text;
  return {text.readout, InUnits(text, units)};
}

void ShownReadouts::Forget(telemetry::Readout readout) {
  // With no measure left, the readout is passed over when texts are made anew for other units.
  shown_[At(readout)] = {readout, {}, std::nullopt};
}

ReadoutDisplays ShownReadouts::InUnits(settings::UnitSystem units) const {
  ReadoutDisplays displays;
  using telemetry::Readout;
  for (const Readout readout :
       {Readout::Speed, Readout::CruiseSpeed, Readout::Limit, Readout::Odometer, Readout::Fuel}) {
    const telemetry::ReadoutText& text = shown_[At(readout)];
    if (text.metric) displays.push_back({readout, InUnits(text, units)});
  }
  return displays;
}

std::string ShownReadouts::InUnits(telemetry::Readout readout, settings::UnitSystem units) const {
  return InUnits(shown_[At(readout)], units);
}

std::string ShownReadouts::InUnits(const telemetry::ReadoutText& text, settings::UnitSystem units) {
  // A text without a measure has nothing to convert and is given back unchanged in any units.
  if (units == settings::UnitSystem::Metric || !text.metric) return text.text;
  return telemetry::ImperialText(text.readout, text.text, *text.metric,
                                 units == settings::UnitSystem::UkImperial
                                     ? telemetry::FuelUnit::Litres
                                     : telemetry::FuelUnit::UsGallons);
}

}  // namespace dashwatch::session
