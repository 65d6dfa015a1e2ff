#pragma once

#include <string>

namespace dashwatch::testsupport {

// A loopback TCP port that is bound for the caller's purposes: listening (connections are
// accepted by the system but never answered) or closed again (connections are refused).
class RawPort {
 public:
  explicit RawPort(bool listening);
  ~RawPort();
  RawPort(const RawPort&) = delete;
  RawPort& operator=(const RawPort&) = delete;

  std::string Port() const { return std::to_string(port_); }

 private:
  long long socket_ = -1;  // the system's socket handle, -1 when none is open
  int port_ = 0;
};

}  // namespace dashwatch::testsupport
