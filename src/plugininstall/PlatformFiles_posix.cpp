/*
 * Writes a new file through to the disk, renames it over an old one and sorts the errors of both
 * steps by what they mean for the user. Failures travel as errno values in the generic category,
 * which is what lets IsOneOf compare them with std::errc.
 */
#include "plugininstall/PlatformFiles.h"

#include <cerrno>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

namespace dashwatch::plugininstall {

namespace {

// Must be called straight after the failing call, before another one changes errno.
std::error_code LastError() {
  return {errno, std::generic_category()};
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    // write may take less than it was given: of 5000 bytes it may take 4096, and the next turn
    // offers the other 904.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool IsOneOf(const std::error_code& error, std::initializer_list<std::errc> kinds) {
  for (std::errc kind : kinds) {
    if (error == kind) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view bytes) {
  // O_EXCL makes this fail if the name is taken, so the unlink below can only hit a file created
  // here.
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    return LastError();
  }
  std::error_code error;
  if (!WriteAll(descriptor, bytes) || ::fsync(descriptor) != 0) {
    error = LastError();
  }
  // Closed in every case, but an earlier error is kept, as it is the real reason.
  if (::close(descriptor) != 0 && !error) {
    error = LastError();
  }
  if (error) {
    ::unlink(file.c_str());
  }
  return error;
}

std::error_code ReplaceInOneStep(const std::filesystem::path& from,
                                 const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    return LastError();
  }
  // The rename itself on the disk too; a folder that cannot be synced keeps it all the same.
  const int folder = ::open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {};
}

FailureKind KindOfCreateFailure(const std::error_code& error) {
  return IsOneOf(error, {std::errc::permission_denied, std::errc::operation_not_permitted,
                         std::errc::read_only_file_system, std::errc::not_a_directory,
                         std::errc::file_exists})
             ? FailureKind::NotWritable
             : FailureKind::Other;
}

FailureKind KindOfReplaceFailure(const std::error_code& error) {
  // Busy is asked first; the rest means the same as when creating, so a refused permission is
  // NotWritable and a full disk Other.
  if (IsOneOf(error, {std::errc::text_file_busy, std::errc::device_or_resource_busy})) {
    return FailureKind::InUse;
  }
  return KindOfCreateFailure(error);
}

std::string SystemWords(const std::error_code& error) {
  return error.message();
}

}  // namespace dashwatch::plugininstall
