#include "UserRuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>

namespace dashwatch::platform {

QString PrivateFolderProblem(const QString& folder) {
  struct stat status {};
  // lstat: a link is judged as a link, never by what it points to.
  if (::lstat(QFile::encodeName(folder).constData(), &status) != 0) {
    return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
  }
  if (!S_ISDIR(status.st_mode)) return QStringLiteral("%1 is not a folder").arg(folder);
  if (status.st_uid != ::geteuid()) {
    return QStringLiteral("%1 belongs to another user").arg(folder);
  }
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    return QStringLiteral("%1 is open to other users").arg(folder);
  }
  return {};
}

RuntimeFolder UserRuntimeFolder(const QString& xdgRuntimeDir, const QString& temporaryFolder) {
  QString refused;
  if (!xdgRuntimeDir.isEmpty()) {
    refused = PrivateFolderProblem(xdgRuntimeDir);
    if (refused.isEmpty()) return {xdgRuntimeDir, {}};
  }
  const QString own =
      QDir(temporaryFolder).filePath(QStringLiteral("dashwatch-%1").arg(::geteuid()));
  // Made closed to others; one that is already there is only taken if it passes the check.
  ::mkdir(QFile::encodeName(own).constData(), S_IRWXU);
  const QString problem = PrivateFolderProblem(own);
  if (problem.isEmpty()) return {own, {}};
  return {{}, refused.isEmpty() ? problem : refused + QStringLiteral("; ") + problem};
}

RuntimeFolder UserRuntimeFolder() {
  return UserRuntimeFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

QString LocalServerName(const QString& folder, const QString& key) {
  return QDir(folder).filePath(key);
}

}  // namespace dashwatch::platform
