#pragma once

#include <filesystem>
#include <optional>

namespace dashwatch::platform {

// Qt names files in UTF-8 on Linux: a directory whose name is not valid UTF-8 (a Shift-JIS
// name from a Windows zip unpacked there) has no QString that reaches it, and Qt's
// applicationDirPath() is empty. For such a directory of the running executable this gives
// a name in ASCII that reaches it all the same: the folder above it is held open for the
// program's life and named through /proc/self/fd, followed by the directory's own name
// (/proc/self/fd/N/bin), so that <prefix>/share is reached from it too; where the directory's
// own name is not UTF-8 either, the directory itself is held open. Nothing where Qt can name
// the directory itself.
std::optional<std::filesystem::path> ExecutableDirectoryAlias();

}  // namespace dashwatch::platform
