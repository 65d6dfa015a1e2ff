#pragma once

#include <filesystem>

namespace dashwatch::plugininstall {

// Where a new plugin is written before it is renamed over target: in target's own folder (a
// rename replaces a file in one step only within one file system), under a hidden name that
// the game does not take for a library (it ends in neither .so nor .dll) and that no other
// install picks at the same time (64 random bits).
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

}  // namespace dashwatch::plugininstall
