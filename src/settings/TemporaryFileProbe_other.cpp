#include "TemporaryFileProbe.h"

#include <QTemporaryFile>

#include "QtPath.h"

#ifdef __linux__
#include <cerrno>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace dashwatch::settings {

namespace {

bool NamedTrialFileWorks(const std::filesystem::path& directory) {
  QTemporaryFile probe(ToQtPath(directory / "Dashwatch.ini.XXXXXX"));
  return probe.open();
}

#ifdef __linux__
// An append-only or immutable folder keeps every name it holds: nothing in it can be
// renamed or removed, not even by the superuser.
bool KeepsEveryName(int directoryFd) {
  int flags = 0;
  return ::ioctl(directoryFd, FS_IOC_GETFLAGS, &flags) == 0 &&
         (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}
#endif

}  // namespace

bool TakesTemporaryFiles(const std::filesystem::path& directory) {
#ifdef __linux__
  const int directoryFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryFd < 0) return false;
  bool takes = !KeepsEveryName(directoryFd);
  if (takes) {
    // A file without a name: created where a named one would be, gone when closed.
    const int fd = ::openat(directoryFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
    } else {
      // File systems without unnamed files say so; the folder's flags were read above, so a
      // named trial file can be removed again.
      takes = (errno == EOPNOTSUPP || errno == EISDIR) && NamedTrialFileWorks(directory);
    }
  }
  ::close(directoryFd);
  return takes;
#else
  return NamedTrialFileWorks(directory);
#endif
}

}  // namespace dashwatch::settings
