#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include "platform/UserRuntimeFolder.h"

namespace dashwatch::app {

// One running program per settings file: two copies on the same file would both poll and
// sound every cue, and the one closed last would overwrite the other's settings. The first
// start holds a lock named after the file and listens on a local socket of the same name; a
// later start finds the lock held, asks the running copy to come to the front and ends.
// A portable copy in another folder has another settings file and runs beside the first.
class SingleInstance {
 public:
  // What a claim found.
  enum class Claim {
    kClaimed,        // this start holds the lock
    kHeldByAnother,  // a running copy holds it
    kUnavailable,    // no lock can be made here (see Problem()): run without one
  };

  // The lock and the socket live in folder, one of the user's own that no other user can
  // reach (UserRuntimeFolder()), named after the settings file's absolute path, so that
  // nothing is left beside the settings. Without a folder every claim is unavailable, for
  // the folder's problem.
  SingleInstance(const std::filesystem::path& settingsFile, const platform::RuntimeFolder& folder);
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Takes the lock. A lock left behind by a program that was killed is taken over: its
  // process no longer runs. With waitMs, waits that long for a running program to let go
  // (one that is ending). A lock that cannot be made at all (the folder is full, read-only
  // or gone) is told apart from one that another copy holds.
  Claim TryClaim(int waitMs = 0);

  // Why the last claim was unavailable, in English, for standard error.
  QString Problem() const { return problem_; }

  // After a successful claim: calls activate whenever a later start asks for the window.
  void ListenForLaterStarts(std::function<void()> activate);

  // Once the window has closed: later starts no longer reach this program, and wait for it
  // to end instead.
  void StopListening();

  // When another copy holds the lock: asks the running program to bring its window to the front.
  // Gives whether its window came forward; a program that is still starting is tried for a moment,
  // one that is ending does not answer.
  bool ActivateRunningProgram();

  QString LockFilePath() const { return lockPath_; }
  QString ServerName() const { return serverName_; }

 private:
  QString lockPath_;
  QString serverName_;
  QString problem_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> activate_;
};

// The key both names are made of: a hash of the settings file's absolute path (compared
// without regard to case on Windows, where paths are).
QString SingleInstanceKey(const std::filesystem::path& settingsFile);

}  // namespace dashwatch::app
