#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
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

// How a folder can refuse what replacing a file needs.
enum class FolderRefusal {
  NewFiles,     // no file can be created in it
  Renames,      // the settings file is a mount point: nothing can be renamed over it
  Removals,     // append-only: files can be created, none renamed or removed
  ForeignFile,  // a shared sticky folder whose settings file, writable by all, is another
                // user's: only its owner may replace it (this process then runs as another user)
};

// Makes the directory (and the settings file in it) refuse so for as long as it lives.
// Where this system or this process cannot, Active() is false and Reason() says why.
class FolderBehaviour {
 public:
  FolderBehaviour(FolderRefusal refusal, const std::filesystem::path& directory);
  ~FolderBehaviour();
  FolderBehaviour(const FolderBehaviour&) = delete;
  FolderBehaviour& operator=(const FolderBehaviour&) = delete;

  bool Active() const { return reason_.empty(); }
  const std::string& Reason() const { return reason_; }

 private:
  FolderRefusal refusal_;
  std::filesystem::path directory_;
  std::string reason_;
  std::unique_ptr<WriteProtection> protection_;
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
