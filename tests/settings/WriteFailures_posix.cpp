// Write protection, folders that refuse parts of a replace, and a file size limit with
// Linux's own means: permission bits, the file system's immutable and append-only flags for
// the superuser, a bind mount, a sticky folder with other users, and RLIMIT_FSIZE.
#include <csignal>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "SettingsTestSupport.h"
#include "settings/SettingsFile.h"

namespace dashwatch::settings::testing {

namespace {

namespace fs = std::filesystem;

bool CanWrite(const fs::path& path) {
  if (fs::is_directory(path)) {
    const fs::path probe = path / "probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    fs::remove(probe);
    return true;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool SetFileSystemFlag(const fs::path& path, int flag, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | flag) : (flags & ~flag);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

bool SetImmutable(const fs::path& path, bool immutable) {
  return SetFileSystemFlag(path, FS_IMMUTABLE_FL, immutable);
}

// The user that ForeignFile runs as, and the one that owns the file: neither owns the folder.
constexpr uid_t kRunningUser = 65534;
constexpr uid_t kOwningUser = 65533;

constexpr fs::perms kWriteBits =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

}  // namespace

WriteProtection::WriteProtection(fs::path path) : path_(std::move(path)) {
  fs::permissions(path_, kWriteBits, fs::perm_options::remove);
  if (CanWrite(path_)) immutable_ = SetImmutable(path_, true);
  active_ = !CanWrite(path_);
}

WriteProtection::~WriteProtection() {
  if (immutable_) SetImmutable(path_, false);
  std::error_code ignored;  // the temporary directory's removal reports what is left
  fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add, ignored);
}

FolderBehaviour::FolderBehaviour(FolderRefusal refusal, const fs::path& directory)
    : refusal_(refusal), directory_(directory) {
  const fs::path file = SettingsFilePath(directory_);
  switch (refusal_) {
    case FolderRefusal::NewFiles:
      protection_ = std::make_unique<WriteProtection>(directory_);
      if (!protection_->Active()) reason_ = "cannot make a directory read-only here";
      break;
    case FolderRefusal::Renames:
      if (::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        reason_ = "cannot bind-mount a file here (needs CAP_SYS_ADMIN)";
      }
      break;
    case FolderRefusal::Removals:
      if (!SetFileSystemFlag(directory_, FS_APPEND_FL, true)) {
        reason_ = "cannot mark a directory append-only here (needs root on ext4, XFS, Btrfs)";
      }
      break;
    case FolderRefusal::ForeignFile:
      if (::geteuid() != 0) {
        reason_ = "needs root to hand the file to another user and run as a third";
        break;
      }
      fs::permissions(directory_.parent_path(), fs::perms(0755));
      fs::permissions(directory_, fs::perms(01777));
      fs::permissions(file, fs::perms(0666));
      if (::chown(file.c_str(), kOwningUser, kOwningUser) != 0 || ::setegid(kRunningUser) != 0 ||
          ::seteuid(kRunningUser) != 0) {
        reason_ = "cannot change owners here";
      }
      break;
  }
}

FolderBehaviour::~FolderBehaviour() {
  const fs::path file = SettingsFilePath(directory_);
  switch (refusal_) {
    case FolderRefusal::NewFiles:
      break;
    case FolderRefusal::Renames:
      ::umount2(file.c_str(), MNT_DETACH);
      break;
    case FolderRefusal::Removals:
      SetFileSystemFlag(directory_, FS_APPEND_FL, false);
      break;
    case FolderRefusal::ForeignFile:
      if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();  // the rest must not run as nobody
      break;
  }
}

bool FileSizeLimit::Supported() {
  return true;
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
  // Past the limit the kernel also sends SIGXFSZ, which would end the process.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  previousLimit_ = limit.rlim_cur;
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = previousLimit_;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace dashwatch::settings::testing
