#include "ExecutableDirectoryAlias.h"

#include <fcntl.h>

#include <string>
#include <system_error>

#include <QByteArray>
#include <QStringDecoder>

namespace dashwatch::platform {

namespace {

bool IsUtf8(const std::string& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  [[maybe_unused]] const QString decoded = decoder(QByteArray::fromStdString(bytes));
  return !decoder.hasError();
}

// Kept open until the process ends: the alias lives as long as the descriptor.
std::optional<std::filesystem::path> HeldOpen(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  return std::filesystem::path("/proc/self/fd") / std::to_string(fd);
}

}  // namespace

std::optional<std::filesystem::path> ExecutableDirectoryAlias() {
  std::error_code error;
  // The executable's real path as the file system's bytes, before any decoding.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  const std::filesystem::path directory = executable.parent_path();
  if (IsUtf8(directory.native())) return std::nullopt;
  // An installed program reaches <prefix>/share from <prefix>/bin: the alias holds the
  // prefix and names the folder in it, so that going up from it stays in the real tree
  // (going up from /proc/self/fd/N itself would leave it).
  const std::filesystem::path name = directory.filename();
  if (IsUtf8(name.native()) && directory.has_relative_path()) {
    if (auto prefix = HeldOpen(directory.parent_path())) return *prefix / name;
  }
  return HeldOpen(directory);
}

}  // namespace dashwatch::platform
