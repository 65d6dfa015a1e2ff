#include "SpokenTexts.h"

namespace dashwatch::texts {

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

}  // namespace dashwatch::texts
