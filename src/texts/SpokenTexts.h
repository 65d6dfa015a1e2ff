#pragma once

#include <QCoreApplication>
#include <QString>

namespace dashwatch::texts {

// What is said about the speed limit, in the window's language.
class SpokenTexts {
  Q_DECLARE_TR_FUNCTIONS(SpokenTexts)

 public:
  // The new limit, with the number the window shows in the units chosen ("Speed limit 80").
  static QString NewLimit(const QString& shownNumber, bool imperial);
  static QString LimitEnded();
};

}  // namespace dashwatch::texts
