#include "SpeechdOpen.h"

#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "SocketTimeLimit.h"

namespace dashwatch::speech {
namespace {

struct Attempt {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  SPDConnection* connection = nullptr;
  int socket = -1;
};

std::mutex lateMutex;
std::shared_ptr<Attempt> late;  // an open given up on, running or not yet taken

void Open(const std::shared_ptr<Attempt>& attempt) {
  char* error = nullptr;
  SPDConnection* connection = spd_open2("Dashwatch", "announcements", nullptr, SPD_MODE_THREADED,
                                        nullptr, /*autospawn=*/1, &error);
  if (connection == nullptr) {
    // libspeechd's reason is long, English and often cut short ("... stating this as a
    // reason: "): it goes to standard error, and the user reads what to do.
    std::cerr << "Dashwatch: speech-dispatcher not reached: "
              << (error != nullptr ? error : "no reason given") << '\n';
  }
  std::free(error);
  // At once, while the service has just answered: libspeechd's reader thread closes its
  // socket by itself once the service goes.
  const int socket = connection != nullptr ? SocketTimeLimit::HoldNumber(connection->socket) : -1;
  {
    const std::lock_guard lock(attempt->mutex);
    attempt->connection = connection;
    attempt->socket = socket;
    attempt->finished = true;
  }
  attempt->done.notify_all();
}

// While an open given up on runs: no answer; once it has made its connection: that, taken.
// Nothing when there is none (or it made none): a new open may start.
std::optional<SpeechdOpening> TakeLate() {
  const std::lock_guard lateLock(lateMutex);
  if (!late) return std::nullopt;
  const std::lock_guard lock(late->mutex);
  if (!late->finished) return SpeechdOpening{SpeechdOpening::Outcome::NoAnswer};
  SPDConnection* connection = late->connection;
  const int socket = late->socket;
  late.reset();
  if (connection == nullptr) return std::nullopt;
  return SpeechdOpening{SpeechdOpening::Outcome::Open, connection, /*late=*/true, socket};
}

}  // namespace

SpeechdOpening OpenSpeechDispatcher(std::chrono::steady_clock::duration limit) {
  if (const std::optional<SpeechdOpening> taken = TakeLate()) return *taken;
  auto attempt = std::make_shared<Attempt>();
  std::thread([attempt] { Open(attempt); }).detach();
  std::unique_lock lock(attempt->mutex);
  if (!attempt->done.wait_for(lock, limit, [&] { return attempt->finished; })) {
    lock.unlock();
    const std::lock_guard lateLock(lateMutex);
    late = attempt;
    return {SpeechdOpening::Outcome::NoAnswer};
  }
  if (attempt->connection == nullptr) return {SpeechdOpening::Outcome::NotReached};
  return {SpeechdOpening::Outcome::Open, attempt->connection, /*late=*/false, attempt->socket};
}

}  // namespace dashwatch::speech
