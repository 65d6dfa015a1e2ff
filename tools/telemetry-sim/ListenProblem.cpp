/*
 * Finds out why listening failed by repeating the attempt: the address is resolved into its forms,
 * each is bound and listened on with a throwaway socket, and the resulting errno is turned into
 * advice. Nothing stays open afterwards, so the answer describes the moment of this second try,
 * which may even succeed.
 */
#include "ListenProblem.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dashwatch::sim {
namespace {

std::string Reason(int error, int port) {
  const std::string portText = "port " + std::to_string(port);
  switch (error) {
    case EADDRINUSE:
      return portText +
             " is in use by another program (a telemetry server, the game's telemetry plugin "
             "or another dashwatch-sim): stop it, or choose another port with --port N";
    case EACCES:
      return portText + " needs privileges: choose a port above 1023 with --port N";
    case EADDRNOTAVAIL:
      return "the address is not one of this machine's: choose another with --address A";
    default:
      return std::strerror(error);
  }
}

// The error of binding one socket to the address, with the options the servers use.
int BindError(const addrinfo& at) {
  const int socket = ::socket(at.ai_family, at.ai_socktype | SOCK_CLOEXEC, at.ai_protocol);
  if (socket < 0) return errno;
  const int yes = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  // errno is read before close(), which could overwrite it. listen() is tried as well, since a
  // port can be refused there after bind() succeeded.
  const int error =
      ::bind(socket, at.ai_addr, at.ai_addrlen) == 0 && ::listen(socket, 1) == 0 ? 0 : errno;
  ::close(socket);
  return error;
}

}  // namespace

std::string WhyCannotListen(const std::string& address, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (const int status =
          ::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found);
      status != 0) {
    return std::string("the address is not known: ") + ::gai_strerror(status);
  }
  // The servers listen on the first of the address's forms that binds, so the first
  // form's error is the one to tell.
  int error = -1;
  // Stops at the first form that binds.
  for (const addrinfo* at = found; at != nullptr && error != 0; at = at->ai_next) {
    const int thisError = BindError(*at);
    // -1 means nothing tried yet. EADDRINUSE followed by EADDRNOTAVAIL keeps EADDRINUSE, while a
    // later 0 replaces either.
    if (error <= 0 || thisError == 0) error = thisError;
  }
  ::freeaddrinfo(found);
  if (error == 0) return "the port was taken at that moment, and is free again: try again";
  return error < 0 ? "the address has no form to listen on" : Reason(error, port);
}

}  // namespace dashwatch::sim
