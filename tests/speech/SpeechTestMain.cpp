// The speech tests run inside a QCoreApplication, as the voices do in the program: Qt then
// owns the main thread's data and the events its sockets post, and frees them at the end.
#include <gtest/gtest.h>
#include <QCoreApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
