#include <gtest/gtest.h>
#include <QGuiApplication>

// The icons are drawn as the exporter draws them: with a GUI application on the offscreen
// platform, whose default font the SVG writer records.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
