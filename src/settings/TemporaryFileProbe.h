#pragma once

#include <filesystem>

namespace dashwatch::settings {

// Whether a file can be created in the directory and removed again, which is what replacing
// a file through a temporary one beside it needs. Tried for real (permission bits say nothing
// about the superuser, access control lists, file system flags or a read-only mount), yet
// without ever leaving a name behind, also in a folder that refuses removals: such a folder
// would keep every trial file for good.
bool TakesTemporaryFiles(const std::filesystem::path& directory);

}  // namespace dashwatch::settings
