#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The few file calls whose guarantees the standard library does not give: a file created only
// if it is new and on the disk before it is renamed, a rename over an existing file in one
// step, and the system's own words and kind for its errors.
namespace dashwatch::plugininstall {

// Creates file, which must not exist yet, with bytes, and has them on the disk before it
// returns; on failure nothing of it is left.
std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view bytes);

// Renames from over to (both in one folder) in one step: whoever opens to sees the old file
// or the new one whole, never a part.
std::error_code ReplaceInOneStep(const std::filesystem::path& from,
                                 const std::filesystem::path& to);

enum class FailureKind { NotWritable, InUse, Other };

// What a failure to make the folder or a new file in it means.
FailureKind KindOfCreateFailure(const std::error_code& error);
// What a failure to replace or remove an existing file means (on Windows: a running game holds
// its plugin, which can then be neither replaced nor removed).
FailureKind KindOfReplaceFailure(const std::error_code& error);

// The system's own message for error, in UTF-8.
std::string SystemWords(const std::error_code& error);

}  // namespace dashwatch::plugininstall
