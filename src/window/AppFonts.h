#pragma once

#include <QFont>
#include <QString>

namespace dashwatch::window {

// The window's design names Windows faces; these register installed faces in their place
// where they are missing: on Linux "MS UI Gothic" and "ＭＳ ゴシック" -> a Japanese Gothic,
// "Tahoma" -> DejaVu Sans; on a Windows without the Japanese faces, Yu Gothic and Meiryo.
void RegisterFontSubstitutes();

// A font of the design: family, character height in pixels (never rescaled), weight.
QFont DesignFont(const QString& family, int pixelSize, bool bold = false);

inline const QString kTahoma = QStringLiteral("Tahoma");
inline const QString kUiGothic = QStringLiteral("MS UI Gothic");
inline const QString kMsGothic = QStringLiteral("ＭＳ ゴシック");

}  // namespace dashwatch::window
