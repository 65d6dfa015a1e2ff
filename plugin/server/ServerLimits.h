#pragma once

#include <chrono>
#include <cstddef>

namespace dashwatch::plugin {

// Everything a client may spend of the server: sizes, counts and times. The defaults are the
// plugin's; tests shorten the times.
struct ServerLimits {
  std::size_t maxRequestLine = 8 * 1024;  // beyond: 414
  std::size_t maxHead = 16 * 1024;        // request line and headers; beyond: 431
  std::size_t maxHeaderCount = 100;       // beyond: 431
  std::size_t maxBody = 64 * 1024;        // a POST's body, read and dropped; beyond: 413
  std::size_t maxConnections = 256;       // beyond: 503 and closed at once
  // A keep-alive connection waiting for its next request.
  std::chrono::milliseconds idleTimeout{10'000};
  // From a request's first byte to its last (a client that sends slowly).
  std::chrono::milliseconds requestTimeout{5'000};
  // For an answer to be taken by the client (a client that stops reading).
  std::chrono::milliseconds writeTimeout{10'000};
  // After an answer that closes, what the client still sends is read and dropped for at most
  // this long, so that the answer is not lost to a reset.
  std::chrono::milliseconds lingerTimeout{1'000};
  // A port that is taken is tried again this often.
  std::chrono::milliseconds bindRetryInterval{3'000};
};

}  // namespace dashwatch::plugin
