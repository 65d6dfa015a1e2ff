#pragma once

#include <string>

#include <QCoreApplication>
#include <QString>

#include "cues/GradientIndicator.h"
#include "telemetry/ConversionError.h"

namespace dashwatch::texts {

// The texts that the subsystems below the window make in English (they hold no Qt), in the
// user's language.
class ProgramTexts {
  Q_DECLARE_TR_FUNCTIONS(ProgramTexts)

 public:
  // The connection status of status panel 0; other texts come back as they are.
  static QString ConnectionStatus(const std::string& status);
  static QString GradientWord(cues::Gradient gradient);
  // The cruise speed readout: its "off" in the user's language, a number as it is.
  static QString CruiseReadout(const std::string& text);
  static QString ConversionMessage(const telemetry::ConversionError& error);
  // A message of the program's own message boxes (the cue size message); others unchanged.
  static QString OwnMessage(const std::string& message);
  // Why a fetch failed, as the tooltip of "Server not found" gives it.
  static QString FetchFailure(const std::string& failure);
  static QString ErrorCaption();
};

}  // namespace dashwatch::texts
