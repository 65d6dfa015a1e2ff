// The real executable's early ends, as a user meets them: a child process on a virtual
// display, its message box answered with the keyboard.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

// One program per settings file: a second start hands over to the running window and ends
// before it reads the settings or opens the sound device.
TEST_F(StartUpProcessTest, SecondStartBringsTheRunningWindowForwardAndEndsWithZero) {
  QProcessEnvironment environment = display_.Environment();
  environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  program_.Start(environment);
  const QString window = display_.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
  ASSERT_FALSE(window.isEmpty()) << program_.Output().toStdString();
  const QByteArray settings = program_.ReadSettings();

  // Another program has the focus, as when the user double-clicks the icon again.
  QProcess other;
  other.setProcessEnvironment(environment);
  other.start(QStringLiteral("xmessage"), {QStringLiteral("-title"), QStringLiteral("other"),
                                           QStringLiteral("another program")});
  const QString otherWindow = display_.WaitForWindow(QStringLiteral("other"), kGenerousMs);
  ASSERT_FALSE(otherWindow.isEmpty());
  display_.Focus(otherWindow);
  ASSERT_EQ(display_.FocusedWindow(), otherWindow.toULong(nullptr, 0));

  EXPECT_EQ(program_.RunAgain(environment, kGenerousMs), 0);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return display_.FocusedWindow() == window.toULong(nullptr, 0); }, 5000))
      << "focus on " << display_.FocusedWindow();
  EXPECT_EQ(display_.CountWindows(QStringLiteral("Dashwatch")), 1);
  EXPECT_EQ(program_.ReadSettings(), settings) << "the second start touched the settings";
  other.kill();
  other.waitForFinished();

  display_.Close(window);
  EXPECT_EQ(program_.WaitForExit(kGenerousMs), 0) << program_.Output().toStdString();
}

// A program that was killed leaves its lock behind; the next start takes it over.
TEST_F(StartUpProcessTest, LockOfAKilledProgramDoesNotBlockTheNextStart) {
  QProcessEnvironment environment = display_.Environment();
  environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  program_.Start(environment);
  ASSERT_FALSE(display_.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs).isEmpty());
  program_.Signal(SIGKILL);
  EXPECT_EQ(program_.WaitForExit(kGenerousMs), -1);

  program_.Start(environment);
  const QString window = display_.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
  ASSERT_FALSE(window.isEmpty()) << program_.Output().toStdString();
  display_.Close(window);
  EXPECT_EQ(program_.WaitForExit(kGenerousMs), 0) << program_.Output().toStdString();
}

// No folder of the user's own for the one-copy lock (here: the one in the temporary folder
// was made open to others, as another user could have left it): the program starts all the
// same, unguarded, and says so.
TEST_F(StartUpProcessTest, WithoutAPrivateFolderForTheLockTheProgramRunsAndSaysSo) {
  QTemporaryDir temporary;
  const QString shared = temporary.filePath(QStringLiteral("dashwatch-%1").arg(::geteuid()));
  ASSERT_TRUE(QDir().mkdir(shared));
  ASSERT_TRUE(QFile::setPermissions(
      shared, QFile::permissions(shared) | QFile::WriteOther | QFile::ReadOther | QFile::ExeOther));
  QProcessEnvironment environment = display_.Environment();
  environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  environment.insert(QStringLiteral("TMPDIR"), temporary.path());
  program_.Start(environment);
  const QString window = display_.WaitForWindow(QStringLiteral("Dashwatch"), kGenerousMs);
  ASSERT_FALSE(window.isEmpty()) << program_.Output().toStdString();
  display_.Close(window);
  EXPECT_EQ(program_.WaitForExit(kGenerousMs), 0);
  const QString output = program_.Output();
  EXPECT_TRUE(output.contains(QStringLiteral("is open to other users")) &&
              output.contains(QStringLiteral("running without the guard")))
      << output.toStdString();
}

}  // namespace
}  // namespace dashwatch::app
