#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <QTemporaryDir>

namespace dashwatch::settings::testing {

// A unique directory standing in for the executable's, removed afterwards. Its name is not
// ASCII, so every test also shows that such paths are read, written and named correctly.
class ExecutableDirectory {
 public:
  ExecutableDirectory();
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path SettingsFile() const;

 private:
  QTemporaryDir root_;
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// A settings file as written: byte-order mark, every line ended by CR LF.
std::string FileWithLines(std::initializer_list<std::string_view> lines);

// Makes a file or directory refuse writes for as long as it lives. Permission bits do not
// stop the superuser (these tests often run as one), so where they do not suffice the
// file system's immutable flag is set as well. Active() says whether writes are refused.
class WriteProtection {
 public:
  explicit WriteProtection(std::filesystem::path path);
  ~WriteProtection();
  WriteProtection(const WriteProtection&) = delete;
  WriteProtection& operator=(const WriteProtection&) = delete;

  bool Active() const { return active_; }

 private:
  std::filesystem::path path_;
  bool immutable_ = false;
  bool active_ = false;
};

// Limits the size of every file this process writes, so that a write fails half-way as it
// does on a full disk (write() stores what fits, then reports an error). This stops the
// superuser too and needs no privilege. Only Linux has such a limit: elsewhere Supported()
// is false and the limit does nothing.
class FileSizeLimit {
 public:
  static bool Supported();
  explicit FileSizeLimit(std::uint64_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  std::uint64_t previousLimit_ = 0;
  void (*previousHandler_)(int) = nullptr;
};

}  // namespace dashwatch::settings::testing
