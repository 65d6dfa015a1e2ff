#include "server/ListenSocket.h"

#include <windows.h>
#include <winsock2.h>

namespace dashwatch::plugin {

void PrepareListeningSocket(asio::ip::tcp::acceptor& acceptor) {
  const BOOL exclusive = TRUE;
  ::setsockopt(acceptor.native_handle(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
               reinterpret_cast<const char*>(&exclusive), sizeof exclusive);
  KeepFromChildProcesses(acceptor.native_handle());
}

void KeepFromChildProcesses(asio::ip::tcp::socket::native_handle_type socket) {
  const SOCKET handle = socket;  // Asio wraps it in a type of its own here
  ::SetHandleInformation(reinterpret_cast<HANDLE>(handle), HANDLE_FLAG_INHERIT, 0);
}

}  // namespace dashwatch::plugin
