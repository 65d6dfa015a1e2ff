#include "SpokenTexts.h"

namespace dashwatch::texts {

QString SpokenTexts::NewLimit(const QString& shownNumber, bool imperial) {
  // Two texts, so that a language that says the unit can say the right one.
  return imperial ? tr("Speed limit %1", "mph").arg(shownNumber)
                  : tr("Speed limit %1", "km/h").arg(shownNumber);
}

QString SpokenTexts::LimitEnded() {
  return tr("Speed limit ended");
}

}  // namespace dashwatch::texts
