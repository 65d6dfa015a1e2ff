// One program per settings file, with the real lock and local socket of two "programs" in
// one test process: the later start runs on a thread of its own, as it would in a process of
// its own, while the running one serves its event loop.
#include <atomic>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include "SingleInstance.h"
#include "WindowActivation.h"

namespace dashwatch::app {
namespace {

namespace fs = std::filesystem;

fs::path SettingsFileIn(const QTemporaryDir& dir) {
  return fs::path(dir.path().toStdString()) / "Dashwatch.ini";
}

TEST(SingleInstance, LaterStartForTheSameFileRestoresTheRunningWindowAndOtherFilesRunBeside) {
  const QTemporaryDir folder;
  const QTemporaryDir otherFolder;
  SingleInstance running(SettingsFileIn(folder));
  ASSERT_TRUE(running.Claim());
  QWidget window;
  window.showMinimized();
  int requests = 0;
  running.ListenForLaterStarts([&] {
    ++requests;
    BringToFront(window);
  });

  SingleInstance later(SettingsFileIn(folder));
  EXPECT_FALSE(later.Claim());
  SingleInstance portableElsewhere(SettingsFileIn(otherFolder));
  EXPECT_TRUE(portableElsewhere.Claim());

  std::atomic<bool> reached = false;
  const std::unique_ptr<QThread> start(
      QThread::create([&] { reached = later.ActivateRunningProgram(); }));
  start->start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return start->isFinished(); }, 10000));
  EXPECT_TRUE(reached);
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
}

// A start while the running program is ending (its window closed, its settings being saved)
// does not hand over to it: it waits for the lock and runs itself.
TEST(SingleInstance, LaterStartWhileTheRunningProgramEndsWaitsAndTakesOver) {
  const QTemporaryDir folder;
  auto ending = std::make_unique<SingleInstance>(SettingsFileIn(folder));
  ASSERT_TRUE(ending->Claim());
  ending->ListenForLaterStarts([] {});
  ending->StopListening();

  SingleInstance later(SettingsFileIn(folder));
  ASSERT_FALSE(later.Claim());
  std::atomic<bool> reached = true;
  std::atomic<bool> claimed = false;
  const std::unique_ptr<QThread> start(QThread::create([&] {
    reached = later.ActivateRunningProgram();
    claimed = later.Claim(10000);
  }));
  start->start();
  QTest::qWait(500);
  ending.reset();  // the program has saved and ends
  EXPECT_TRUE(QTest::qWaitFor([&] { return start->isFinished(); }, 20000));
  EXPECT_FALSE(reached);
  EXPECT_TRUE(claimed);
}

TEST(SingleInstance, KeyFollowsTheFilesAbsolutePath) {
  EXPECT_EQ(SingleInstanceKey("/a/b/../b/Dashwatch.ini"), SingleInstanceKey("/a/b/Dashwatch.ini"));
  EXPECT_NE(SingleInstanceKey("/a/b/Dashwatch.ini"), SingleInstanceKey("/a/c/Dashwatch.ini"));
}

}  // namespace
}  // namespace dashwatch::app
