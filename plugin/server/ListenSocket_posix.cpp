#include "server/ListenSocket.h"

#include <fcntl.h>

namespace dashwatch::plugin {

void PrepareListeningSocket(asio::ip::tcp::acceptor& acceptor) {
  asio::error_code ignored;
  acceptor.set_option(asio::socket_base::reuse_address(true), ignored);
  KeepFromChildProcesses(acceptor.native_handle());
}

void KeepFromChildProcesses(asio::ip::tcp::socket::native_handle_type socket) {
  const int flags = ::fcntl(socket, F_GETFD);
  if (flags >= 0) ::fcntl(socket, F_SETFD, flags | FD_CLOEXEC);
}

}  // namespace dashwatch::plugin
