#include "AppFonts.h"

#include <QStringList>

namespace dashwatch::app {

void RegisterFontSubstitutes() {
  const QStringList japaneseGothic = {QStringLiteral("IPAGothic"),
                                      QStringLiteral("Noto Sans CJK JP")};
  QFont::insertSubstitutions(kUiGothic, japaneseGothic);
  QFont::insertSubstitutions(kMsGothic, japaneseGothic);
  QFont::insertSubstitutions(kTahoma, {QStringLiteral("DejaVu Sans")});
}

QFont DesignFont(const QString& family, int pixelSize, bool bold) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace dashwatch::app
