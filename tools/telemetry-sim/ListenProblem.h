#pragma once

#include <string>

namespace dashwatch::sim {

// Why the simulator cannot listen on the address and port, in words for its user: the port
// in use by another program, a port that needs privileges, an address that is not this
// machine's, or the system's own reason. Found by trying to bind there once more, since the
// HTTP library keeps the reason to itself.
std::string WhyCannotListen(const std::string& address, int port);

}  // namespace dashwatch::sim
