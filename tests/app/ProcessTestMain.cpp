// Runs the tests that drive the real program as child processes: a QCoreApplication for the
// processes, sockets and timers they use, and no window of their own.
#include <gtest/gtest.h>
#include <QCoreApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
