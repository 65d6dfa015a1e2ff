#pragma once

#include <cstdint>
#include <string>

namespace dashwatch::plugin {

// [Server] of dashwatch-telemetry.ini beside the library.
struct ServerSettings {
  std::string address = "127.0.0.1";
  std::uint16_t port = 25555;
  std::string allowOrigin;  // empty: no CORS header
};

}  // namespace dashwatch::plugin
