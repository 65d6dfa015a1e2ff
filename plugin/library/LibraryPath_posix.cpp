#include "library/LibraryPath.h"

#include <dlfcn.h>

namespace dashwatch::plugin {

std::filesystem::path ThisLibraryPath() {
  Dl_info info{};
  // Any address inside the library names it; this function's is one.
  if (dladdr(reinterpret_cast<const void*>(&ThisLibraryPath), &info) == 0 ||
      info.dli_fname == nullptr) {
    return {};
  }
  return std::filesystem::path(info.dli_fname);
}

}  // namespace dashwatch::plugin
