#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace dashwatch::settings {

// Writes a settings file's bytes so that a failure never leaves a damaged file behind:
// the bytes go to a temporary file beside it, which is flushed and renamed over the old one.
//
// An existing file that refuses to be written fails the write even though a rename would
// replace it: a read-only settings file is the user's decision, not ours to override.
//
// Where the file cannot be replaced but is itself writable, it is overwritten in place with
// inPlaceBytes() (the bytes themselves when it is empty): the directory refuses the temporary
// file, keeps every file made in it (append-only), or refuses the rename over the old file.
// That path grows the file first, so a full disk is found before an old byte is overwritten.
// No temporary file is left behind on any path.
//
// Throws SettingsError naming path.
void WriteSettingsFile(const std::filesystem::path& path, const std::string& bytes,
                       const std::function<std::string()>& inPlaceBytes = {});

// The in-place write alone: a file killed at any point of it reads as the old or the new
// settings (the gaps are empty lines, which the reader skips). afterStep runs after each step
// that changed the file, so that a test can stop it there. Throws SettingsError naming path.
void OverwriteSettingsInPlace(const std::filesystem::path& path, const std::string& bytes,
                              const std::function<void()>& afterStep = {});

}  // namespace dashwatch::settings
