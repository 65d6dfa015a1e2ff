#pragma once

namespace dashwatch::plugin {

// The system's sockets for as long as one lives. On Windows the socket library is started here
// (WSAStartup) and not by Asio's static objects, which would start it while the game loads the
// library (inside the loader lock, where Windows forbids it). Elsewhere it does nothing.
class NetworkUse {
 public:
  NetworkUse();
  ~NetworkUse();
  NetworkUse(const NetworkUse&) = delete;
  NetworkUse& operator=(const NetworkUse&) = delete;

  bool Started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace dashwatch::plugin
