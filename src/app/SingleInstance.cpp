#include "SingleInstance.h"

#include <string>
#include <system_error>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

#include "platform/ForegroundPermission.h"
#include "platform/UserRuntimeFolder.h"
#include "settings/QtPath.h"

namespace dashwatch::app {

namespace {

// How long a later start waits for a running program that has the lock but does not listen
// yet (it is still building its window).
constexpr int kReachMs = 3000;
constexpr int kRetryGapMs = 50;
constexpr char kShown[] = "1";

}  // namespace

QString SingleInstanceKey(const std::filesystem::path& settingsFile) {
#ifdef _WIN32
  const QString path =
      QDir::cleanPath(
          QDir::fromNativeSeparators(settings::ToQtPath(std::filesystem::absolute(settingsFile))))
          .toCaseFolded();
  const QByteArray bytes = path.toUtf8();
#else
  // The file system's own bytes, with links followed: one file has one key however it is
  // reached, also through a folder held open under /proc/self/fd and in a folder whose name
  // is not UTF-8.
  std::error_code ignored;
  const std::string native = std::filesystem::weakly_canonical(settingsFile, ignored).native();
  const QByteArray bytes = QByteArray::fromStdString(
      native.empty() ? std::filesystem::absolute(settingsFile).lexically_normal().native()
                     : native);
#endif
  const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
  return QStringLiteral("Dashwatch-") + QString::fromLatin1(hash.toHex().left(24));
}

SingleInstance::SingleInstance(const std::filesystem::path& settingsFile,
                               const platform::RuntimeFolder& folder)
    : lockPath_(folder.path.isEmpty()
                    ? QString()
                    : QDir(folder.path)
                          .filePath(SingleInstanceKey(settingsFile) + QStringLiteral(".lock"))),
      serverName_(platform::LocalServerName(folder.path, SingleInstanceKey(settingsFile))),
      problem_(folder.problem),
      lock_(lockPath_) {
  // The program runs for hours without touching its lock: only a lock whose process is gone
  // is stale, never one that is merely old.
  lock_.setStaleLockTime(0);
}

SingleInstance::Claim SingleInstance::TryClaim(int waitMs) {
  if (lockPath_.isEmpty()) return Claim::kUnavailable;
  if (lock_.tryLock(waitMs)) return Claim::kClaimed;
  if (lock_.error() == QLockFile::LockFailedError) return Claim::kHeldByAnother;
  problem_ = QStringLiteral("cannot make the lock %1").arg(QDir::toNativeSeparators(lockPath_));
  return Claim::kUnavailable;
}

void SingleInstance::ListenForLaterStarts(std::function<void()> activate) {
  activate_ = std::move(activate);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a killed program: the lock is ours, so no one else listens on it.
  QLocalServer::removeServer(serverName_);
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      if (activate_) activate_();
      // The answer tells the later start that a window came forward.
      socket->write(kShown, 1);
      socket->disconnectFromServer();
    }
  });
  // Where listening fails the program runs all the same; a later start then waits for it
  // to end.
  server_->listen(serverName_);
}

void SingleInstance::StopListening() {
  if (server_) server_->close();
}

bool SingleInstance::ActivateRunningProgram() {
  qint64 pid = 0;
  QString host;
  QString application;
  if (lock_.getLockInfo(&pid, &host, &application)) platform::AllowForegroundTo(pid);

  const QDeadlineTimer deadline(kReachMs);
  while (true) {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (socket.waitForConnected(kRetryGapMs)) {
      // Reaching the server is the request; a window that came forward answers. A program
      // that is ending may still take the connection without ever answering.
      return socket.waitForReadyRead(kReachMs) && socket.read(1) == QByteArray(kShown, 1);
    }
    if (deadline.hasExpired()) return false;
    QThread::msleep(kRetryGapMs);
  }
}

}  // namespace dashwatch::app
