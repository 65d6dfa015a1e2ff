/*
 * Installs, updates and removes one plugin file in a game's plugins folder. Install and Remove run
 * their Unguarded steps inside Guarded, which turns an exception into an outcome. An install reads
 * the carried file first, then the file at the target, and InstallOver decides from the two
 * readings whether WriteInOneStep runs at all. Nothing is kept between calls: each one judges the
 * files as they are on the disk at that moment.
 */
#include "plugininstall/PluginInstaller.h"

#include <exception>
#include <new>

#include "plugininstall/PlatformFiles.h"
#include "plugininstall/PluginFile.h"
#include "plugininstall/PluginVersion.h"
#include "plugininstall/TemporaryName.h"

namespace dashwatch::plugininstall {

namespace {

using Kind = PluginFileReading::Kind;

// Copied character by character because u8string() gives char8_t text in C++20, which does not
// convert to std::string by itself.
std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

InstallOutcome FailedWith(const std::error_code& error) {
  return {InstallResult::Failed, SystemWords(error)};
}

// The kind comes from the step that failed: callers classify a create error and a replace error
// with different functions before they get here.
InstallOutcome OutcomeOf(FailureKind kind, const std::error_code& error) {
  switch (kind) {
    case FailureKind::NotWritable:
      return {InstallResult::FolderNotWritable, SystemWords(error)};
    case FailureKind::InUse:
      return {InstallResult::FileInUse, SystemWords(error)};
    case FailureKind::Other:
      break;
  }
  return FailedWith(error);
}

// Writes bytes to target through a temporary file in the same folder and one rename.
InstallOutcome WriteInOneStep(const std::string& bytes, const std::filesystem::path& target,
                              InstallResult success, std::string detail) {
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  if (error) {
    return OutcomeOf(KindOfCreateFailure(error), error);
  }
  // Chosen only after the folder exists; the target itself stays untouched until the rename below.
  const std::filesystem::path temporary = TemporaryPathFor(target);
  error = WriteNewFile(temporary, bytes);
  if (error) {
    return OutcomeOf(KindOfCreateFailure(error), error);
  }
  error = ReplaceInOneStep(temporary, target);
  if (error) {
    // A separate error code, so that the clean-up cannot overwrite the rename's error, which is
    // the one reported.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return OutcomeOf(KindOfReplaceFailure(error), error);
  }
  return {success, std::move(detail)};
}

InstallOutcome InstallOver(const PluginFileReading& carried, const PluginFileReading& installed,
                           const std::filesystem::path& target, bool replaceForeign) {
  // Only a file of ours has a version to compare, so the other kinds are settled inside the switch
  // and Ours alone goes on below it.
  switch (installed.kind) {
    case Kind::Missing:
      return WriteInOneStep(carried.bytes, target, InstallResult::Installed, {});
    case Kind::NotOurs:
      if (!replaceForeign) {
        return {InstallResult::ForeignFileKept, {}};
      }
      return WriteInOneStep(carried.bytes, target, InstallResult::Installed, {});
    case Kind::Unreadable:
      if (!replaceForeign) {
        return {InstallResult::UnreadableKept, SystemWords(installed.error)};
      }
      return WriteInOneStep(carried.bytes, target, InstallResult::Installed, {});
    case Kind::Ours:
      break;
  }
  // Installed 1.9 against carried 1.10 gives a negative order, since 9 is less than 10, and the
  // update reports 1.9 as the version replaced. Installed 1.2 against carried 1.2.0 gives 0 and
  // writes nothing.
  const int order = CompareVersions(installed.version, carried.version);
  if (order == 0) {
    return {InstallResult::AlreadyCurrent, installed.version};
  }
  if (order > 0) {
    return {InstallResult::NewerKept, installed.version};
  }
  return WriteInOneStep(carried.bytes, target, InstallResult::Updated, installed.version);
}

InstallOutcome InstallUnguarded(const std::filesystem::path& carriedPlugin,
                                const std::filesystem::path& pluginsFolder, bool replaceForeign) {
  // Judged before the target is looked at, so a carried file that is missing, unreadable or
  // unmarked leaves the plugins folder as it was.
  const PluginFileReading carried = ReadPluginFile(carriedPlugin);
  switch (carried.kind) {
    case Kind::Missing:
      return FailedWith(std::make_error_code(std::errc::no_such_file_or_directory));
    case Kind::Unreadable:
      return FailedWith(carried.error);
    case Kind::NotOurs:
      return {InstallResult::NotAPlugin, Utf8(carriedPlugin)};
    case Kind::Ours:
      break;
  }
  const std::filesystem::path target = pluginsFolder / carriedPlugin.filename();
  return InstallOver(carried, ReadPluginFile(target), target, replaceForeign);
}

InstallOutcome RemoveUnguarded(const std::filesystem::path& installedPlugin) {
  const PluginFileReading installed = ReadPluginFile(installedPlugin);
  switch (installed.kind) {
    case Kind::Missing:
      return {InstallResult::NothingToRemove, {}};
    case Kind::NotOurs:
      return {InstallResult::ForeignFileKept, {}};
    case Kind::Unreadable:
      // Without its bytes the file cannot be shown to be ours, so it is not deleted.
      return FailedWith(installed.error);
    case Kind::Ours:
      break;
  }
  std::error_code error;
  std::filesystem::remove(installedPlugin, error);
  if (error) {
    return OutcomeOf(KindOfReplaceFailure(error), error);
  }
  return {InstallResult::Removed, {}};
}

// Every failure is an outcome: nothing thrown inside (memory, the filesystem library, the
// random device) leaves.
template <typename Step>
InstallOutcome Guarded(Step step) {
  // The order of the handlers matters: bad_alloc and filesystem_error both derive from
  // std::exception, and the last handler would take them first and lose their error codes.
  try {
    return step();
  } catch (const std::bad_alloc&) {
    return FailedWith(std::make_error_code(std::errc::not_enough_memory));
  } catch (const std::filesystem::filesystem_error& failure) {
    return FailedWith(failure.code());
  } catch (const std::exception& failure) {
    return {InstallResult::Failed, failure.what()};
  }
}

}  // namespace

InstallOutcome Install(const std::filesystem::path& carriedPlugin,
                       const std::filesystem::path& pluginsFolder, bool replaceForeign) {
  return Guarded([&] { return InstallUnguarded(carriedPlugin, pluginsFolder, replaceForeign); });
}

InstallOutcome Remove(const std::filesystem::path& installedPlugin) {
  return Guarded([&] { return RemoveUnguarded(installedPlugin); });
}

}  // namespace dashwatch::plugininstall
