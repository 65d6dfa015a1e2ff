// The committed icons under packaging/linux/icons are what the exporter draws now:
// a change to the window's icon that was not exported again fails here
// (build the target dashwatch-icons to export them).
#include <algorithm>
#include <cstdlib>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "IconExport.h"

namespace dashwatch::iconexport {
namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The largest difference in any channel of any pixel; 256 when the sizes differ.
int LargestChannelDifference(const QImage& first, const QImage& second) {
  if (first.size() != second.size()) return 256;
  const QImage a = first.convertToFormat(QImage::Format_ARGB32);
  const QImage b = second.convertToFormat(QImage::Format_ARGB32);
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return largest;
}

TEST(IconFiles, CommittedIconsAreTheExportedSpeedometer) {
  const QTemporaryDir fresh;
  ASSERT_TRUE(ExportIcons(QStringLiteral(DASHWATCH_APP_ID), fresh.path()));
  const QString committed = QStringLiteral(DASHWATCH_ICON_DIR) + QLatin1Char('/');
  for (const QString& file : IconFiles(QStringLiteral(DASHWATCH_APP_ID))) {
    SCOPED_TRACE(file.toStdString());
    const QString freshFile = fresh.filePath(file);
    if (file.endsWith(QLatin1String(".svg"))) {
      EXPECT_FALSE(Bytes(committed + file).isEmpty());
      EXPECT_EQ(Bytes(committed + file), Bytes(freshFile));
      continue;
    }
    const QImage image(committed + file);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), image.height());
    EXPECT_TRUE(file.startsWith(QStringLiteral("%1x%1/").arg(image.width())));
    // Qt's raster engine rounds a few antialiased pixels one step apart on processors with
    // other vector units; any change to the drawing moves far more than that.
    EXPECT_LE(LargestChannelDifference(image, QImage(freshFile)), 2) << "pixels differ";
  }
}

// The scalable icon is the same drawing: rendered at 64 pixels it matches the 64-pixel PNG
// but for the odd edge pixel that two renderers antialias differently.
TEST(IconFiles, ScalableIconRendersAsThePng) {
  const QString committed = QStringLiteral(DASHWATCH_ICON_DIR) + QLatin1Char('/');
  const QString name = QStringLiteral(DASHWATCH_APP_ID);
  QSvgRenderer svg(committed + QStringLiteral("scalable/apps/%1.svg").arg(name));
  ASSERT_TRUE(svg.isValid());
  QImage rendered(64, 64, QImage::Format_ARGB32);
  rendered.fill(Qt::transparent);
  QPainter painter(&rendered);
  svg.render(&painter);
  painter.end();
  const QImage png = QImage(committed + QStringLiteral("64x64/apps/%1.png").arg(name))
                         .convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(png.size(), rendered.size());
  int differing = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const QRgb a = png.pixel(x, y);
      const QRgb b = rendered.pixel(x, y);
      const int distance = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                           std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
      differing += distance > 64 ? 1 : 0;
    }
  }
  EXPECT_LT(differing, 64 * 64 / 50);  // under 2 %
}

}  // namespace
}  // namespace dashwatch::iconexport
