#include "SettingsTestSupport.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "settings/IniContent.h"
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

ExecutableDirectory::ExecutableDirectory()
    : path_(fs::path(root_.path().toStdString()) / "ダッシュウォッチ") {
  fs::create_directory(path_);
}

fs::path ExecutableDirectory::SettingsFile() const {
  return SettingsFilePath(path_);
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string FileWithLines(std::initializer_list<std::string_view> lines) {
  std::string bytes(kUtf8ByteOrderMark);
  for (const std::string_view line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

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

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  // Past the limit the kernel also sends SIGXFSZ, which would end the process.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &previousLimit_);
  rlimit limit = previousLimit_;
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
  std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace dashwatch::settings::testing
