/*
 * Binds without choosing a port, so the system picks a free one, and reads its number back with
 * getsockname. The socket then either listens until destruction or is closed at once.
 */
#include "RawPort.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dashwatch::testsupport {

RawPort::RawPort(bool listening) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(s, reinterpret_cast<sockaddr*>(&address), length);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  if (listening) {
    ::listen(s, 4);
    socket_ = s;
  } else {
    ::close(s);
  }
}

RawPort::~RawPort() {
  if (socket_ >= 0) ::close(static_cast<int>(socket_));
}

}  // namespace dashwatch::testsupport
