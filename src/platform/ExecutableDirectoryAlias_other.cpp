#include "ExecutableDirectoryAlias.h"

namespace dashwatch::platform {

// Qt names every directory here: in UTF-16 on Windows, in UTF-8 where the system's names are.
std::optional<std::filesystem::path> ExecutableDirectoryAlias() {
  return std::nullopt;
}

}  // namespace dashwatch::platform
