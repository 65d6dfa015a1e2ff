/*
 * Builds a temporary file's path from its target's folder and name and a random suffix.
 */
#include "plugininstall/TemporaryName.h"

#include <cstdint>
#include <iomanip>
#include <random>
#include <sstream>

namespace dashwatch::plugininstall {

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
  std::random_device entropy;
  // Widened before the shift: moving a 32-bit value by 32 bits is undefined.
  const std::uint64_t random = (std::uint64_t{entropy()} << 32) ^ entropy();
  std::ostringstream suffix;
  suffix << ".tmp-" << std::hex << std::setw(16) << std::setfill('0') << random;
  std::filesystem::path name(".");
  name += target.filename();
  name += suffix.str();
  return target.parent_path() / name;
}

}  // namespace dashwatch::plugininstall
