// A name service that takes seconds to fail, for host names ending in ".slow-name.test": as
// a switched-off game PC, an mDNS (.local) or NetBIOS name, or a machine without a network
// does. Defined in the test program, it stands in for the C library's getaddrinfo() that
// libcurl's resolver thread calls; every other name goes to the C library.
#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "SlowResolver.h"

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** result) {
  using GetAddrInfo = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  static const auto next = reinterpret_cast<GetAddrInfo>(dlsym(RTLD_NEXT, "getaddrinfo"));
  const std::string_view name = node != nullptr ? node : "";
  constexpr std::string_view kSlowSuffix = ".slow-name.test";
  if (name.size() > kSlowSuffix.size() && name.ends_with(kSlowSuffix)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(dashwatch::window::test::kSlowResolveMs));
    return EAI_NONAME;
  }
  return next(node, service, hints, result);
}
