#pragma once

#include <filesystem>
#include <string>

namespace dashwatch::plugininstall {

enum class InstallResult {
  Installed,          // there was none (or a foreign one, replaced on request): ours is in place
  Updated,            // an older one of ours was replaced
  AlreadyCurrent,     // the same version was there: nothing was written
  NewerKept,          // a newer one of ours is there: left as it is
  ForeignFileKept,    // a file of that name that is not ours: left as it is
  UnreadableKept,     // a file of that name that cannot be read: left as it is
  Removed,            // Remove: ours is gone
  NothingToRemove,    // Remove: there was no file of that name
  FolderNotWritable,  // the plugins folder cannot be made or written
  FileInUse,          // the game holds the plugin (Windows, while the game runs)
  NotAPlugin,         // the carried file has no version marker: nothing was written
  Failed,             // anything else: the detail says what
};

// What an install or a removal did. detail: for a failure, the system's own words (for
// NotAPlugin, the carried file's path; for UnreadableKept, why it could not be read); for Updated,
// AlreadyCurrent and NewerKept, the version that was there; otherwise empty. Texts for the user are
// made from the result by the caller.
struct InstallOutcome {
  InstallResult result = InstallResult::Failed;
  std::string detail;
};

// Puts carriedPlugin (a file with the version marker) into pluginsFolder under its own name,
// making the folder when it is missing. The new file is written beside the target under a
// hidden temporary name, put on the disk and renamed over the target in one step, so that a
// game never loads half a file; whatever the outcome, no temporary file is left. A file of
// that name that is not ours, or cannot be read, is replaced only with replaceForeign; a newer
// one of ours never.
// Never throws.
InstallOutcome Install(const std::filesystem::path& carriedPlugin,
                       const std::filesystem::path& pluginsFolder, bool replaceForeign = false);

// Removes installedPlugin if it is ours (it carries the marker), never another file of that
// name; the plugins folder stays (it may hold other plugins, or have been made by the user,
// and an empty one costs nothing). Never throws.
InstallOutcome Remove(const std::filesystem::path& installedPlugin);

}  // namespace dashwatch::plugininstall
