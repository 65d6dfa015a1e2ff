// The C++ runtime is linked into the plugin, and its std::random_device names arc4random,
// which glibc has only since 2.36: with it, the plugin would not load on Ubuntu 22.04 and
// other systems with glibc 2.35. The plugin never asks for random numbers; this definition,
// hidden and resolved at link time, keeps that one reference out of the library so that it
// loads on glibc 2.35 and newer.
#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

extern "C" __attribute__((visibility("hidden"))) std::uint32_t arc4random() noexcept {
  std::uint32_t value = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&value);
  std::size_t filled = 0;
  while (filled < sizeof value) {
    const ssize_t got = ::getrandom(bytes + filled, sizeof value - filled, 0);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
    } else if (errno != EINTR) {
      break;  // never on a kernel the game runs on; a weaker number beats a hang
    }
  }
  return value;
}
