#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace dashwatch::speech {

// Bounds the calls a client library makes on a connected socket that has no time limit of
// its own: a call still running when its time is up has the socket shut down under it, so
// that its blocked read or write returns with an error. POSIX only.
class SocketTimeLimit {
 public:
  SocketTimeLimit();
  ~SocketTimeLimit();
  SocketTimeLimit(const SocketTimeLimit&) = delete;
  SocketTimeLimit& operator=(const SocketTimeLimit&) = delete;

  void Start(int socket, std::chrono::steady_clock::duration limit);
  // Gives whether the time ran out (and the socket is shut down).
  bool Stop();

  // Shuts the socket down now: whatever waits on it returns.
  static void EndNow(int socket);
  // A number of our own for a socket a library owns and may close by itself at any time
  // (its reader thread does when the peer goes): shutting down our number still ends the
  // library's calls, and never reaches another socket that took over a number it freed.
  // -1 when none can be had.
  static int HoldNumber(int socket);
  static void ReleaseNumber(int held);

 private:
  void Watch();

  std::mutex mutex_;
  std::condition_variable changed_;
  int socket_ = -1;  // watched while not -1
  std::chrono::steady_clock::time_point deadline_;
  bool ranOut_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace dashwatch::speech
