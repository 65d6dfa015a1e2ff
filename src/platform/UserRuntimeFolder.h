#pragma once

#include <QString>

namespace dashwatch::platform {

// A folder where this user's running programs meet (the one-copy lock and its socket), which
// no other user can put a file in or read: otherwise anyone could block a start with a lock
// of their own, or listen for it.
struct RuntimeFolder {
  QString path;     // empty when there is none
  QString problem;  // why there is none, in English, for standard error
};

// On Linux and other POSIX systems: $XDG_RUNTIME_DIR where it is this user's own folder and
// closed to others, otherwise <temporary folder>/dashwatch-<uid>, made so where missing and
// checked the same way (a folder that another user made first is never used). On Windows the
// user's own temporary folder.
RuntimeFolder UserRuntimeFolder();

// The POSIX rule with its inputs given, for tests.
RuntimeFolder UserRuntimeFolder(const QString& xdgRuntimeDir, const QString& temporaryFolder);

// Why the folder is not this user's own and closed to others (a link, another owner, open to
// the group or the world, missing), or empty when it is.
QString PrivateFolderProblem(const QString& folder);

// The name of the local socket for key in folder: a path there on POSIX systems; on Windows a
// pipe of the user's session, named by key alone.
QString LocalServerName(const QString& folder, const QString& key);

}  // namespace dashwatch::platform
