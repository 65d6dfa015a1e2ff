// Runs the session tests inside one QCoreApplication: no GUI, no widgets. SDL plays through its
// dummy audio driver unless the environment names another.
#include <gtest/gtest.h>
#include <QCoreApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  // The session speaks the system's first UI language it has; the tests choose theirs.
  qputenv("LANGUAGE", "en");
  QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
