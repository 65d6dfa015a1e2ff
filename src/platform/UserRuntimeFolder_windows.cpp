#include "UserRuntimeFolder.h"

#include <QDir>

namespace dashwatch::platform {

// Every user has a temporary folder of their own (%TEMP% under the user's profile), which
// other users cannot open.
RuntimeFolder UserRuntimeFolder() {
  return {QDir::tempPath(), {}};
}

RuntimeFolder UserRuntimeFolder(const QString&, const QString& temporaryFolder) {
  return {temporaryFolder, {}};
}

QString PrivateFolderProblem(const QString&) {
  return {};
}

// Qt's local server is a named pipe; it is made for this user's access alone
// (QLocalServer::UserAccessOption).
QString LocalServerName(const QString&, const QString& key) {
  return key;
}

}  // namespace dashwatch::platform
