/*
 * Turns one cycle's reading into a plan by asking each cue whose inputs were read. The cues keep
 * state between calls, so each reading should be planned once.
 */
#include "CyclePlan.h"

namespace dashwatch::session {

cues::CoDriverChoices CoDriverChoicesOf(const settings::SettingsValues& values) {
  return {values.RestStop, values.FuelRange, values.Deadline};
}

CyclePlan CyclePlanner::Plan(const telemetry::CycleReading& reading, const CycleChoices& choices) {
  CyclePlan plan;
  if (reading.speedValue && reading.placement) {
    plan.gradient = gradient_.UpdateGradient(*reading.speedValue, reading.placement->PlacementY);
  }
  // When either value is missing, the alarm command stays None, which leaves a sounding alarm as
  // it is.
  if (reading.speedValue && reading.limitValue) {
    plan.limit = limitCue_.CheckLimitChange(*reading.limitValue);
    plan.alarm =
        overSpeed_.CheckOverSpeed(*reading.speedValue, *reading.limitValue, choices.alarmChosen);
  }
  if (reading.trip) plan.warnings = coDriverWarnings_.Check(*reading.trip, choices.coDriver);
  return plan;
}

}  // namespace dashwatch::session
