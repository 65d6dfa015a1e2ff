#include "SettingsFileWriter.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "QtPath.h"
#include "SettingsFile.h"
#include "SettingsMessages.h"

namespace dashwatch::settings {

namespace {

bool WriteAll(QIODevice& device, const char* data, qint64 size) {
  return size == 0 || device.write(data, size) == size;
}

// Opening for appending touches no byte, yet fails exactly where a write would: a
// read-only file, one marked immutable, one on a read-only file system.
bool IsWritableFile(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

// Overwrites the file without a temporary copy. Unbuffered, so that a failed write leaves
// nothing queued that a later call would try again.
void OverwriteInPlace(const std::filesystem::path& path, const QString& name,
                      const std::string& bytes) {
  QFile file(name);
  if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
    throw SettingsError(NotWritableMessage(path));
  }
  const qint64 oldSize = file.size();
  const auto newSize = static_cast<qint64>(bytes.size());

  // The part beyond the old end is the only one that needs new space on the disk: write it
  // first, and where it does not fit, cut it off again and the old bytes are untouched.
  if (newSize > oldSize) {
    if (!file.seek(oldSize) || !WriteAll(file, bytes.data() + oldSize, newSize - oldSize)) {
      file.resize(oldSize);
      throw SettingsError(WriteFailedMessage(path));
    }
  }
  const qint64 headSize = std::min(oldSize, newSize);
  if (!file.seek(0) || !WriteAll(file, bytes.data(), headSize)) {
    throw SettingsError(WriteBrokenMessage(path));
  }
  if (newSize < oldSize && !file.resize(newSize)) throw SettingsError(WriteBrokenMessage(path));
}

}  // namespace

void WriteSettingsFile(const std::filesystem::path& path, const std::string& bytes,
                       const std::function<std::string()>& inPlaceBytes) {
  const QString name = ToQtPath(path);
  const bool exists = QFileInfo::exists(name);
  if (exists && !IsWritableFile(name)) throw SettingsError(NotWritableMessage(path));

  // Unbuffered, so that every write reports its own failure: Qt 6.4's commit() reports
  // success when its final flush fails (a full disk) and renames the cut-off temporary file
  // over the old one.
  QSaveFile replacement(name);
  if (!replacement.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (!exists) throw SettingsError(CannotCreateMessage(path));
    OverwriteInPlace(path, name, inPlaceBytes ? inPlaceBytes() : bytes);
    return;
  }
  // Without commit() the temporary file is removed and the old file stays as it was.
  if (!WriteAll(replacement, bytes.data(), static_cast<qint64>(bytes.size())) ||
      !replacement.commit()) {
    throw SettingsError(WriteFailedMessage(path));
  }
}

}  // namespace dashwatch::settings
