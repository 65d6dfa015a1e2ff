// The real executable's early ends, as a user meets them: a child process on a virtual
// display, its message box answered with the keyboard.
#include <gtest/gtest.h>
#include <QCoreApplication>

#include "ChildProcesses.h"

namespace dashwatch::app {
namespace {

constexpr int kGenerousMs = 20000;

class StartUpProcessTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(display_.Ready()) << "Xvfb did not start"; }

  // Starts the program and waits for the box it shows; gives the box's window id.
  QString StartAndWaitForTheBox(const QString& caption) {
    QProcessEnvironment environment = display_.Environment();
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    program_.Start(environment);
    return display_.WaitForWindow(caption, kGenerousMs);
  }

  test::VirtualDisplay display_;
  test::ProgramCopy program_;
};

TEST_F(StartUpProcessTest, UnallocatableCueBufferEndsWithExitCodeOne) {
  program_.WriteSettings("[Option]\r\nSEBufferSize=-1\r\n");
  const QString box = StartAndWaitForTheBox(QStringLiteral("エラー"));
  ASSERT_FALSE(box.isEmpty()) << program_.Output().toStdString();
  EXPECT_TRUE(display_.WaitForWindow(QStringLiteral("Dashwatch"), 200).isEmpty());
  display_.PressKey(box, QStringLiteral("Return"));
  // It ends as soon as the box is closed: the window never came up.
  EXPECT_EQ(program_.WaitForExit(kGenerousMs), 1) << program_.Output().toStdString();
}

TEST_F(StartUpProcessTest, UnreadableSettingsEndWithTheErrorBoxAndExitCodeZero) {
  const QByteArray notUtf8 = "[Option]\r\nAdress=http://\xC3\x28\r\n";
  program_.WriteSettings(notUtf8);
  // The error box bears the application's title, taken from the executable's name.
  const QString box = StartAndWaitForTheBox(QStringLiteral("Dashwatch"));
  ASSERT_FALSE(box.isEmpty()) << program_.Output().toStdString();
  display_.PressKey(box, QStringLiteral("Return"));
  // Ending as soon as the box is closed shows that no window and no message loop followed.
  EXPECT_EQ(program_.WaitForExit(kGenerousMs), 0) << program_.Output().toStdString();
  EXPECT_EQ(program_.ReadSettings(), notUtf8);
}

}  // namespace
}  // namespace dashwatch::app

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
