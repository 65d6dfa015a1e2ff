/*
 * Draws one icon at several sizes as PNGs and once as an SVG, all under a hicolor folder.
 * IconFiles and ExportIcons build their relative paths with the same two helpers and the same size
 * list, so the listing matches what gets written.
 */
#include "IconExport.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

#include "window/AppIcon.h"

namespace dashwatch::iconexport {

namespace {

// The name goes in last, so a "%1" inside it is not taken for a placeholder. Size 48 and name
// "dash" give "48x48/apps/dash.png".
QString PngFile(const QString& name, int size) {
  return QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name);
}

QString SvgFile(const QString& name) {
  return QStringLiteral("scalable/apps/%1.svg").arg(name);
}

bool MakeFolderFor(const QString& file) {
  return QDir().mkpath(QFileInfo(file).path());
}

bool WriteSvg(const QString& file, const QString& name) {
  QSvgGenerator svg;
  svg.setFileName(file);
  svg.setSize(QSize(64, 64));
  svg.setViewBox(QRect(0, 0, 64, 64));
  svg.setTitle(name);
  svg.setDescription(QStringLiteral("Dashwatch: a speedometer"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  window::PaintSpeedometer(painter);
  // Ending the painter makes the generator write the document, so the size can only be checked
  // afterwards.
  return painter.end() && QFileInfo(file).size() > 0;
}

}  // namespace

const std::vector<int>& IconSizes() {
  static const std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
  return sizes;
}

std::vector<QString> IconFiles(const QString& name) {
  std::vector<QString> files;
  for (const int size : IconSizes()) files.push_back(PngFile(name, size));
  files.push_back(SvgFile(name));
  return files;
}

bool ExportIcons(const QString& name, const QString& hicolorFolder) {
  const QDir hicolor(hicolorFolder);
  for (const int size : IconSizes()) {
    const QString file = hicolor.filePath(PngFile(name, size));
    // Saving does not create folders, so the folder comes first. The first failure ends the export
    // and leaves earlier files in place.
    if (!MakeFolderFor(file) || !window::SpeedometerImage(size).save(file, "PNG")) return false;
  }
  const QString svg = hicolor.filePath(SvgFile(name));
  return MakeFolderFor(svg) && WriteSvg(svg, name);
}

}  // namespace dashwatch::iconexport
