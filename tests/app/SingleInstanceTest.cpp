// One program per settings file, with the real lock and local socket of two "programs" in
// one test process: the later start runs on a thread of its own, as it would in a process of
// its own, while the running one serves its event loop.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include "app/SingleInstance.h"
#include "platform/UserRuntimeFolder.h"
#include "window/WindowActivation.h"

namespace dashwatch::app {
namespace {

namespace fs = std::filesystem;

fs::path SettingsFileIn(const QTemporaryDir& dir) {
  return fs::path(dir.path().toStdString()) / "Dashwatch.ini";
}

using Claim = SingleInstance::Claim;
using platform::RuntimeFolder;

// The user's own folder where running programs meet (made 0700, as QTemporaryDir does).
class SingleInstanceTest : public ::testing::Test {
 protected:
  QString Meeting() const { return meeting_.path(); }
  QTemporaryDir meeting_;
};

TEST_F(SingleInstanceTest, LaterStartForTheSameFileRestoresTheRunningWindowAndOtherFilesRunBeside) {
  const QTemporaryDir folder;
  const QTemporaryDir otherFolder;
  SingleInstance running(SettingsFileIn(folder), {Meeting(), {}});
  ASSERT_EQ(running.TryClaim(), Claim::kClaimed);
  QWidget window;
  window.showMinimized();
  int requests = 0;
  running.ListenForLaterStarts([&] {
    ++requests;
    window::BringToFront(window);
  });

  SingleInstance later(SettingsFileIn(folder), {Meeting(), {}});
  EXPECT_EQ(later.TryClaim(), Claim::kHeldByAnother);
  SingleInstance portableElsewhere(SettingsFileIn(otherFolder), {Meeting(), {}});
  EXPECT_EQ(portableElsewhere.TryClaim(), Claim::kClaimed);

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
TEST_F(SingleInstanceTest, LaterStartWhileTheRunningProgramEndsWaitsAndTakesOver) {
  const QTemporaryDir folder;
  auto ending =
      std::make_unique<SingleInstance>(SettingsFileIn(folder), RuntimeFolder{Meeting(), {}});
  ASSERT_EQ(ending->TryClaim(), Claim::kClaimed);
  ending->ListenForLaterStarts([] {});
  ending->StopListening();

  SingleInstance later(SettingsFileIn(folder), {Meeting(), {}});
  ASSERT_EQ(later.TryClaim(), Claim::kHeldByAnother);
  std::atomic<bool> reached = true;
  std::atomic<bool> claimed = false;
  const std::unique_ptr<QThread> start(QThread::create([&] {
    reached = later.ActivateRunningProgram();
    claimed = later.TryClaim(10000) == Claim::kClaimed;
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

// Another user of the machine makes the lock and listens on the socket where the names used
// to lie, in the shared temporary folder: a start in the user's own folder never sees them.
TEST_F(SingleInstanceTest, OtherUsersLockAndSocketInTheSharedTemporaryFolderAreNeverTrusted) {
  const QTemporaryDir folder;
  const QString key = SingleInstanceKey(SettingsFileIn(folder));
  QLockFile theirLock(QDir::temp().filePath(key + QStringLiteral(".lock")));
  ASSERT_TRUE(theirLock.tryLock());
  QLocalServer theirServer;
  QLocalServer::removeServer(QDir::temp().filePath(key));
  ASSERT_TRUE(theirServer.listen(QDir::temp().filePath(key)));

  SingleInstance start(SettingsFileIn(folder), {Meeting(), {}});
  EXPECT_EQ(start.TryClaim(), Claim::kClaimed);
  start.ListenForLaterStarts([] {});
  EXPECT_FALSE(theirServer.waitForNewConnection(200)) << "the start reached their socket";
  EXPECT_TRUE(start.LockFilePath().startsWith(Meeting()));
  EXPECT_TRUE(start.ServerName().startsWith(Meeting()));
}

// A lock that cannot be made (the folder is gone, full or read-only) is not another copy:
// the claim says so, with the reason, instead of waiting and ending.
TEST_F(SingleInstanceTest, LockThatCannotBeMadeIsToldApartFromOneHeldByAnotherCopy) {
  const QTemporaryDir folder;
  QTemporaryDir gone;
  const QString goneFolder = gone.path();
  gone.remove();
  SingleInstance inGoneFolder(SettingsFileIn(folder), {goneFolder, {}});
  EXPECT_EQ(inGoneFolder.TryClaim(), Claim::kUnavailable);
  EXPECT_TRUE(inGoneFolder.Problem().contains(goneFolder)) << inGoneFolder.Problem().toStdString();

  SingleInstance withoutFolder(SettingsFileIn(folder), {{}, QStringLiteral("why")});
  EXPECT_EQ(withoutFolder.TryClaim(), Claim::kUnavailable);
  EXPECT_EQ(withoutFolder.Problem(), QStringLiteral("why"));

  if (::geteuid() != 0) {  // root writes into read-only folders all the same
    QFile::setPermissions(Meeting(), QFile::ReadOwner | QFile::ExeOwner);
    SingleInstance inReadOnlyFolder(SettingsFileIn(folder), {Meeting(), {}});
    EXPECT_EQ(inReadOnlyFolder.TryClaim(), Claim::kUnavailable);
    QFile::setPermissions(Meeting(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

}  // namespace
}  // namespace dashwatch::app
