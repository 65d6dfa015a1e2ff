// Write protection with Windows' read-only attribute. It protects files only: a folder
// marked read-only still takes new files, so a protected folder reports itself inactive and
// its tests are skipped. Windows has no per-process file size limit.
#include <fstream>
#include <system_error>

#include "SettingsTestSupport.h"

namespace dashwatch::settings::testing {

namespace {

namespace fs = std::filesystem;

bool CanWrite(const fs::path& path) {
  if (fs::is_directory(path)) {
    const fs::path probe = path / "probe";
    {
      std::ofstream out(probe, std::ios::binary);
      if (!out) return false;
    }
    std::error_code ignored;
    fs::remove(probe, ignored);
    return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::app);
  return static_cast<bool>(out);
}

}  // namespace

WriteProtection::WriteProtection(fs::path path) : path_(std::move(path)) {
  // Clearing the write bits sets the read-only attribute.
  fs::permissions(path_, fs::perms::all, fs::perm_options::remove);
  fs::permissions(path_, fs::perms::owner_read, fs::perm_options::add);
  active_ = !CanWrite(path_);
}

WriteProtection::~WriteProtection() {
  std::error_code ignored;  // the temporary directory's removal reports what is left
  fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add, ignored);
}

// Folders that grant new files but not their removal need access control lists, which
// these tests do not set up.
FolderBehaviour::FolderBehaviour(FolderRefusal refusal, const fs::path& directory)
    : refusal_(refusal),
      directory_(directory),
      reason_("folder refusals are made with Linux's means only") {}

FolderBehaviour::~FolderBehaviour() = default;

bool FileSizeLimit::Supported() {
  return false;
}

FileSizeLimit::FileSizeLimit(std::uint64_t) {}

FileSizeLimit::~FileSizeLimit() = default;

}  // namespace dashwatch::settings::testing
