#pragma once

#include <string>

#include <QCoreApplication>
#include <QString>

#include "cues/GradientIndicator.h"
#include "sound/CueBufferProblem.h"
#include "telemetry/ConnectionState.h"
#include "telemetry/ConversionError.h"
#include "telemetry/FetchFailure.h"

namespace dashwatch::texts {

// The words, in the user's language, for what the subsystems below the window hand up: a
// connection state, a fetch's failure, a cue buffer problem, a conversion error, the gradient.
class ProgramTexts {
  Q_DECLARE_TR_FUNCTIONS(ProgramTexts)

 public:
  // The connection status of status panel 0.
  static QString ConnectionStatus(telemetry::ConnectionState state);
  static QString GradientWord(cues::Gradient gradient);
  // The cruise speed readout: its "off" in the user's language, a number as it is.
  static QString CruiseReadout(const std::string& text);
  static QString ConversionMessage(const telemetry::ConversionError& error);
  // The message box's text for a cue buffer problem (the size message); empty for None.
  static QString CueBufferMessage(sound::CueBufferProblem problem);
  // Why a fetch failed, as the tooltip of "Server not found" gives it; empty for None.
  static QString FetchFailure(const telemetry::FetchFailure& failure);
  static QString ErrorCaption();
};

}  // namespace dashwatch::texts
