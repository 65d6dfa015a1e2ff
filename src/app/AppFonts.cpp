#include "AppFonts.h"

#include <QStringList>

namespace dashwatch::app {

// A substitute is used only where the named face is missing, so a Windows that has the
// design's faces draws with them.
void RegisterFontSubstitutes() {
#ifdef _WIN32
  // Faces that every Windows 10 and 11 has, whatever its language.
  QFont::insertSubstitutions(kUiGothic, {QStringLiteral("Yu Gothic UI"),
                                         QStringLiteral("Meiryo UI"), QStringLiteral("Yu Gothic")});
  // "MS Gothic" is the same face under its English name.
  QFont::insertSubstitutions(kMsGothic, {QStringLiteral("MS Gothic"), QStringLiteral("Yu Gothic"),
                                         QStringLiteral("Meiryo")});
  QFont::insertSubstitutions(kTahoma, {QStringLiteral("Segoe UI")});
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
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace dashwatch::app
