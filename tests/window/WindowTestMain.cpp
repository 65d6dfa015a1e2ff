// Runs the window tests inside one QApplication on Qt's offscreen platform, with SDL's
// dummy audio driver unless the environment names others.
#include <gtest/gtest.h>
#include <QApplication>
#include <QString>

#include "window/ApplicationLook.h"

namespace {

// The offscreen platform warns at every fixed-size window; nothing the tests look at.
QtMessageHandler defaultHandler = nullptr;

void QuietMessageHandler(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints"))) {
    return;
  }
  defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
    qputenv("SDL_AUDIODRIVER", "dummy");
  }
  // The window speaks the system's first UI language it has; the tests read Japanese texts.
  qputenv("LANGUAGE", "ja");
  defaultHandler = qInstallMessageHandler(QuietMessageHandler);
  dashwatch::window::PrepareLookAttributes();
  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Dashwatch"));
  dashwatch::window::UseApplicationLook();
  return RUN_ALL_TESTS();
}
