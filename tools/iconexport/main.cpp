// Writes the program's icon for the desktop: PNGs at the hicolor sizes and an SVG, drawn by
// the code that draws the window's icon.
#include <cstdio>

#include <QGuiApplication>

#include "IconExport.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dashwatch-iconexport ICON-NAME HICOLOR-FOLDER\n");
    return 2;
  }
  // Painting needs no screen; the offscreen platform spares the need for a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (!dashwatch::iconexport::ExportIcons(QString::fromLocal8Bit(argv[1]),
                                          QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "dashwatch-iconexport: cannot write the icons to %s\n", argv[2]);
    return 1;
  }
  return 0;
}
