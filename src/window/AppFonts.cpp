#include "AppFonts.h"

#include <QStringList>

namespace dashwatch::window {

// A substitute is used only where the named face is missing, so a Windows that has the
// design's faces draws with them.
void RegisterFontSubstitutes() {
#ifdef _WIN32
  // Faces that every Windows 10 and 11 has, whatever its language. Each chain ends in Segoe
  // UI, the system's own sans-serif face: where the others are missing (a Windows without
  // its Japanese fonts, Wine), Qt would otherwise fall back to its serif default.
  const QString segoe = QStringLiteral("Segoe UI");
  QFont::insertSubstitutions(kUiGothic,
                             {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                              QStringLiteral("Yu Gothic"), segoe});
  // "MS Gothic" is the same face under its English name.
  QFont::insertSubstitutions(kMsGothic, {QStringLiteral("MS Gothic"), QStringLiteral("Yu Gothic"),
                                         QStringLiteral("Meiryo"), segoe});
  QFont::insertSubstitutions(kTahoma, {segoe});
#else
  const QStringList japaneseGothic = {QStringLiteral("IPAGothic"),
                                      QStringLiteral("Noto Sans CJK JP")};
  QFont::insertSubstitutions(kUiGothic, japaneseGothic);
  QFont::insertSubstitutions(kMsGothic, japaneseGothic);
  QFont::insertSubstitutions(kTahoma, {QStringLiteral("DejaVu Sans")});
#endif
}

QFont DesignFont(const QString& family, int pixelSize, bool bold) {
  QFont font(family);
  // Where no face of the chain is there, the system's sans-serif face, never its serif one.
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace dashwatch::window
