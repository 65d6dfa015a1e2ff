/*
 * Does through Winsock what needs no setup elsewhere: Winsock must be started before the first
 * socket call, even for a port that is closed again, so the destructor cleans up whether or not a
 * socket is still held.
 */
#include "RawPort.h"

#include <winsock2.h>

namespace dashwatch::testsupport {

RawPort::RawPort(bool listening) {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);  // counted: each start has its cleanup below
  const SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof address;
  ::bind(s, reinterpret_cast<sockaddr*>(&address), length);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  if (listening) {
    ::listen(s, 4);
    socket_ = static_cast<long long>(s);
  } else {
    ::closesocket(s);
  }
}

RawPort::~RawPort() {
  if (socket_ >= 0) ::closesocket(static_cast<SOCKET>(socket_));
  WSACleanup();
}

}  // namespace dashwatch::testsupport
