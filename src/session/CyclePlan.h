#pragma once

#include <optional>
#include <vector>

#include "cues/CoDriverWarnings.h"
#include "cues/GradientIndicator.h"
#include "cues/LimitChangeCue.h"
#include "cues/OverSpeedAlarm.h"
#include "settings/SettingsValues.h"
#include "telemetry/CycleReading.h"

namespace dashwatch::session {

// What the user chose that the cycle's steps follow.
struct CycleChoices {
  bool alarmChosen = true;
  cues::CoDriverChoices coDriver;
};

// The co-driver's subjects the settings switch on.
cues::CoDriverChoices CoDriverChoicesOf(const settings::SettingsValues& values);

// What one cycle's readings call for, in the order the session carries it out: the road
// word, the limit's cues and words, the alarm, then the co-driver's warnings.
struct CyclePlan {
  std::optional<cues::Gradient> gradient;
  cues::LimitChangePlan limit;
  cues::AlarmCommand alarm = cues::AlarmCommand::None;
  std::vector<cues::CoDriverWarning> warnings;
};

// The driving cues' state kept between cycles and the plan each cycle's reading gives. Each
// step runs only once the values it judges were read: the gradient after the truck, the
// limit's cue and the alarm after the navigation, the co-driver's warnings last.
class CyclePlanner {
 public:
  CyclePlan Plan(const telemetry::CycleReading& reading, const CycleChoices& choices);

  // Polling stopped, or no document for a while: see OverSpeedAlarm::AbandonEpisode.
  cues::AlarmCommand AbandonEpisode() { return overSpeed_.AbandonEpisode(); }
  // The voice could not say this warning: see CoDriverWarnings::Forget.
  void ForgetWarning(cues::CoDriverWarningKind kind) { coDriverWarnings_.Forget(kind); }

  const cues::GradientIndicator& Gradient() const { return gradient_; }
  const cues::LimitChangeCue& LimitCue() const { return limitCue_; }
  const cues::OverSpeedAlarm& OverSpeed() const { return overSpeed_; }

 private:
  cues::GradientIndicator gradient_;
  cues::LimitChangeCue limitCue_;
  cues::OverSpeedAlarm overSpeed_;
  cues::CoDriverWarnings coDriverWarnings_;
};

}  // namespace dashwatch::session
