/*
 * One thread per object watches a single socket at a time: Start() sets socket and deadline,
 * Stop() clears them, and Watch() shuts the socket down if the deadline passes in between.
 */
#include "SocketTimeLimit.h"

#include <sys/socket.h>
#include <unistd.h>

namespace dashwatch::speech {

// thread_ is declared last, so the mutex and the fields Watch() uses exist before it runs.
SocketTimeLimit::SocketTimeLimit() : thread_([this] { Watch(); }) {}

SocketTimeLimit::~SocketTimeLimit() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SocketTimeLimit::Start(int socket, std::chrono::steady_clock::duration limit) {
  {
    const std::lock_guard lock(mutex_);
    socket_ = socket;
    deadline_ = std::chrono::steady_clock::now() + limit;
    ranOut_ = false;
  }
  changed_.notify_all();
}

bool SocketTimeLimit::Stop() {
  const std::lock_guard lock(mutex_);
  socket_ = -1;
  return ranOut_;
}

void SocketTimeLimit::EndNow(int socket) {
  shutdown(socket, SHUT_RDWR);
}

int SocketTimeLimit::HoldNumber(int socket) {
  return dup(socket);
}

void SocketTimeLimit::ReleaseNumber(int held) {
  if (held >= 0) close(held);
}

void SocketTimeLimit::Watch() {
  std::unique_lock lock(mutex_);
  while (!ending_) {
    if (socket_ < 0) {
      changed_.wait(lock, [&] { return ending_ || socket_ >= 0; });
      continue;
    }
    const int watched = socket_;
    const auto deadline = deadline_;
    if (changed_.wait_until(lock, deadline, [&] {
          return ending_ || socket_ != watched || deadline_ != deadline;
        })) {
      continue;
    }
    // Done with the mutex held: Stop() cannot return halfway, so no shutdown comes after it, when
    // the caller may have closed the number.
    EndNow(watched);
    ranOut_ = true;
    socket_ = -1;
  }
}

}  // namespace dashwatch::speech
