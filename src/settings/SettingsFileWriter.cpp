#include "SettingsFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "QtPath.h"
#include "SettingsFile.h"
#include "SettingsMessages.h"
#include "TemporaryFileProbe.h"

namespace dashwatch::settings {

namespace {

// Fills the in-place write's gaps: an empty line, which the reader skips.
constexpr char kPadding = '\n';

bool WriteAll(QIODevice& device, const char* data, qint64 size) {
  return size == 0 || device.write(data, size) == size;
}

// Opening an existing file never asks to create one: Linux refuses that for a file of
// another user in a shared sticky folder (protected_regular) even where writing is allowed.
constexpr QIODevice::OpenMode kExistingOnly = QIODevice::ExistingOnly;

// Opening for appending touches no byte, yet fails exactly where a write would: a
// read-only file, one marked immutable, one on a read-only file system.
bool IsWritableFile(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::WriteOnly | QIODevice::Append | kExistingOnly);
}

}  // namespace

void OverwriteSettingsInPlace(const std::filesystem::path& path, const std::string& bytes,
                              const std::function<void()>& afterStep) {
  const QString name = ToQtPath(path);
  const bool existed = QFileInfo::exists(name);
  QFile file(name);
  if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered |
                 (existed ? kExistingOnly : QIODevice::OpenMode{}))) {
    throw SettingsError(existed ? NotWritableMessage(path) : CannotCreateMessage(path));
  }
  const auto stepDone = [&] {
    if (afterStep) afterStep();
  };
  const qint64 oldSize = file.size();
  const auto newSize = static_cast<qint64>(bytes.size());

  // Every step leaves a file that reads as the old or the new settings, never a mix: the
  // reader skips empty lines, and each step is one write or one truncation.
  // The part beyond the old end is the only one that needs new space on the disk: it is
  // reserved first with empty lines behind the old content, and where it does not fit, cut
  // off again with the old bytes untouched.
  if (newSize > oldSize) {
    const std::string reserve(static_cast<std::size_t>(newSize - oldSize), kPadding);
    if (!file.seek(oldSize) || !WriteAll(file, reserve.data(), newSize - oldSize)) {
      file.resize(oldSize);
      throw SettingsError(WriteFailedMessage(path));
    }
    stepDone();
  }
  // A shorter content goes in padded to the old length, so that the old tail never follows
  // it; the padding is then cut off.
  std::string whole = bytes;
  if (newSize < oldSize) whole.append(static_cast<std::size_t>(oldSize - newSize), kPadding);
  if (!file.seek(0) || !WriteAll(file, whole.data(), static_cast<qint64>(whole.size()))) {
    throw SettingsError(WriteBrokenMessage(path));
  }
  stepDone();
  if (newSize < oldSize) {
    if (!file.resize(newSize)) throw SettingsError(WriteBrokenMessage(path));
    stepDone();
  }
}

void WriteSettingsFile(const std::filesystem::path& path, const std::string& bytes,
                       const std::function<std::string()>& inPlaceBytes) {
  const QString name = ToQtPath(path);
  const bool exists = QFileInfo::exists(name);
  if (exists && !IsWritableFile(name)) throw SettingsError(NotWritableMessage(path));
  const auto overwriteInPlace = [&] {
    OverwriteSettingsInPlace(path, inPlaceBytes ? inPlaceBytes() : bytes);
  };

  // A folder that refuses new files, or keeps every file made in it, cannot hold the
  // temporary copy: asked first, so that no copy is left behind on any try. There the file is
  // written in place, and made in place where it is missing and the folder takes new files.
  if (!TakesTemporaryFiles(path.parent_path())) {
    overwriteInPlace();
    return;
  }
  // Unbuffered, so that every write reports its own failure: Qt 6.4's commit() reports
  // success when its final flush fails (a full disk) and renames the cut-off temporary file
  // over the old one.
  QSaveFile replacement(name);
  if (!replacement.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    overwriteInPlace();
    return;
  }
  // Without commit() the temporary file is removed and the old file stays as it was.
  if (!WriteAll(replacement, bytes.data(), static_cast<qint64>(bytes.size()))) {
    throw SettingsError(WriteFailedMessage(path));
  }
  if (!replacement.commit()) {
    // commit() has removed the temporary file. A refused rename (a sticky folder and a file
    // of another user, a file mounted in its place) means the old file could not have been
    // deleted either: it is written in place.
    if (replacement.error() != QFileDevice::RenameError) {
      throw SettingsError(WriteFailedMessage(path));
    }
    overwriteInPlace();
  }
}

}  // namespace dashwatch::settings
