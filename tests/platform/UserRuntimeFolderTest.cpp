// Where the one-copy lock and its socket may go: the user's runtime folder when it is theirs
// alone, otherwise a folder of their own in the temporary folder; never one another user
// made or can reach.
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/UserRuntimeFolder.h"

namespace dashwatch::platform {
namespace {

TEST(UserRuntimeFolder, OnlyAFolderOfTheUsersOwnClosedToOthersIsUsed) {
  const QTemporaryDir temporary;
  const QString own =
      QDir(temporary.path()).filePath(QStringLiteral("dashwatch-%1").arg(::geteuid()));
  const QTemporaryDir runtime;  // 0700, the user's
  const QString link = QDir(temporary.path()).filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(runtime.path(), link));

  EXPECT_EQ(UserRuntimeFolder(runtime.path(), temporary.path()).path, runtime.path());
  // A link, a folder open to others, a missing one: the folder of the user's own instead,
  // made closed to others.
  for (const QString& refused : {link, temporary.path() + QStringLiteral("/missing")}) {
    SCOPED_TRACE(refused.toStdString());
    EXPECT_EQ(UserRuntimeFolder(refused, temporary.path()).path, own);
  }
  ASSERT_TRUE(QFile::setPermissions(
      runtime.path(), QFile::permissions(runtime.path()) | QFile::ReadOther | QFile::ExeOther));
  EXPECT_EQ(UserRuntimeFolder(runtime.path(), temporary.path()).path, own);
  EXPECT_EQ(UserRuntimeFolder(QString(), temporary.path()).path, own);
  const QFileDevice::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFile::permissions(own) & others, QFileDevice::Permissions());

  // The folder of the user's own, made first by someone else or opened to others: none at
  // all, and why.
  ASSERT_TRUE(QFile::setPermissions(own, QFile::permissions(own) | QFile::WriteOther));
  const RuntimeFolder refused = UserRuntimeFolder(QString(), temporary.path());
  EXPECT_TRUE(refused.path.isEmpty());
  EXPECT_TRUE(refused.problem.contains(QStringLiteral("open to other users")))
      << refused.problem.toStdString();
  if (::geteuid() == 0) {  // only root can give a folder to another user
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
    ASSERT_TRUE(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(UserRuntimeFolder(QString(), temporary.path())
                    .problem.contains(QStringLiteral("belongs to another user")));
  }
}

}  // namespace
}  // namespace dashwatch::platform
