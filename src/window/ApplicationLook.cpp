#include "ApplicationLook.h"

#include <QApplication>

#include "AppFonts.h"
#include "AppIcon.h"
#include "GroupTitleStyle.h"

namespace dashwatch::window {

void PrepareLookAttributes() {
  // The design's sizes are pixels at 96 dpi: fonts are set in pixels.
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
#ifdef _WIN32
  // Windows stretches a 96-dpi program by the monitor's scale (125 %, 150 %); the window
  // grows by the same factor, per monitor, so the layout keeps its proportions.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#else
  // A screen only a little denser than 96 dpi keeps a scale factor of 1.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
#endif
}

void UseApplicationLook() {
  RegisterFontSubstitutes();
  UseApplicationStyle();
  QApplication::setWindowIcon(AppIcon());
}

}  // namespace dashwatch::window
