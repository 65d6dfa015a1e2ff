#pragma once

#include <asio/ip/tcp.hpp>

namespace dashwatch::plugin {

// Before the bind. POSIX: SO_REUSEADDR, so that a restart binds while the last run's
// connections linger in TIME_WAIT (there it never lets two listeners share a port).
// Windows: SO_EXCLUSIVEADDRUSE, so that no other program can bind the port beside us
// (SO_REUSEADDR there would let a second server take it over). Best effort.
void PrepareListeningSocket(asio::ip::tcp::acceptor& acceptor);

// Keeps a socket from the processes the game starts, which would otherwise hold the port (or
// a client's connection) open after the plugin closed it. Best effort.
void KeepFromChildProcesses(asio::ip::tcp::socket::native_handle_type socket);

}  // namespace dashwatch::plugin
