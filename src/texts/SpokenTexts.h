#pragma once

#include <QCoreApplication>
#include <QString>

#include "cues/CoDriverWarnings.h"

namespace dashwatch::texts {

// What is said about the speed limit and the co-driver's warnings, in the window's language. The
// system's voice has texts of its own: espeak-ng, speech-dispatcher's usual voice, reads Japanese
// kana but calls each kanji a "Chinese letter", so its Japanese texts are written in kana;
// Bouyomi-chan reads kanji well and keeps them. In the other languages both texts are the same.
class SpokenTexts {
  Q_DECLARE_TR_FUNCTIONS(SpokenTexts)

 public:
  // The new limit, with the number the window shows in the units chosen ("Speed limit 80").
  static QString NewLimit(const QString& shownNumber, bool milesPerHour, bool systemVoice);
  static QString LimitEnded(bool systemVoice);
  // A co-driver's warning with its numbers in the units chosen ("Rest stop in 30 minutes",
  // "Fuel for 120 km, 180 km to go").
  static QString CoDriverWarning(const cues::CoDriverWarning& warning, bool miles,
                                 bool systemVoice);
};

}  // namespace dashwatch::texts
