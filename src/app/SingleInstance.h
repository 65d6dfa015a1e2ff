#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <QLocalServer>
#include <QLockFile>
#include <QString>

namespace dashwatch::app {

// One running program per settings file: two copies on the same file would both poll and
// sound every cue, and the one closed last would overwrite the other's settings. The first
// start holds a lock named after the file and listens on a local socket of the same name; a
// later start finds the lock held, asks the running copy to come to the front and ends.
// A portable copy in another folder has another settings file and runs beside the first.
class SingleInstance {
 public:
  // The lock and the socket live in the system's temporary folder (per user on Windows),
  // named after the settings file's absolute path, so that nothing is left beside the
  // settings.
  explicit SingleInstance(const std::filesystem::path& settingsFile);
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Takes the lock; false when another running program holds it. A lock left behind by a
  // program that was killed is taken over: its process no longer runs.
  // With waitMs, waits that long for a running program to let go (one that is ending).
  bool Claim(int waitMs = 0);

  // After Claim(): calls activate whenever a later start asks for the window.
  void ListenForLaterStarts(std::function<void()> activate);

  // Once the window has closed: later starts no longer reach this program, and wait for it
  // to end instead.
  void StopListening();

  // When Claim() failed: asks the running program to bring its window to the front. Gives
  // whether its window came forward; a program that is still starting is tried for a
  // moment, one that is ending does not answer.
  bool ActivateRunningProgram();

  QString LockFilePath() const { return lockPath_; }
  QString ServerName() const { return serverName_; }

 private:
  QString lockPath_;
  QString serverName_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> activate_;
};

// The key both names are made of: a hash of the settings file's absolute path (compared
// without regard to case on Windows, where paths are).
QString SingleInstanceKey(const std::filesystem::path& settingsFile);

}  // namespace dashwatch::app
