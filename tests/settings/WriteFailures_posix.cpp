// Write protection and a file size limit with Linux's own means: permission bits, the file
// system's immutable flag for the superuser, and RLIMIT_FSIZE.
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "SettingsTestSupport.h"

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

bool SetImmutable(const fs::path& path, bool immutable) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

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
