#include "server/NetworkUse.h"

#include <asio/detail/winsock_init.hpp>

#include <winsock2.h>

namespace dashwatch::plugin {
namespace {

// Tells Asio that the socket library is started by hand (the way Asio documents for a
// library), before any of Asio's own static objects would start it: the highest priority
// runs first.
__attribute__((init_priority(101))) asio::detail::winsock_init<>::manual manualStart;

}  // namespace

NetworkUse::NetworkUse() {
  WSADATA data;
  started_ = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

NetworkUse::~NetworkUse() {
  if (started_) ::WSACleanup();
}

}  // namespace dashwatch::plugin
