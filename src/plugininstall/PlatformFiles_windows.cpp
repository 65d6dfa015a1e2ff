/*
 * Does the file work of an installation with Win32 calls: a new file is written and flushed, then
 * moved over the old one, and errors are sorted and put into words. Failures carry the
 * GetLastError code in the system category, and the sorting and SystemWords rely on that category
 * to know a Windows code when they see one.
 */
#include "plugininstall/PlatformFiles.h"

#include <algorithm>

#include <windows.h>

namespace dashwatch::plugininstall {

namespace {

// Must follow the failing call directly, since a later call may overwrite the thread's last error.
std::error_code LastError() {
  return {static_cast<int>(::GetLastError()), std::system_category()};
}

// The number alone is not enough: 5 is access denied as a Windows code but an I/O error as an
// errno value.
bool IsSystemError(const std::error_code& error, std::initializer_list<DWORD> codes) {
  if (error.category() != std::system_category()) {
    return false;
  }
  for (DWORD code : codes) {
    if (static_cast<DWORD>(error.value()) == code) {
      return true;
    }
  }
  return false;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteFile counts in a DWORD, so a size_t length is cut into pieces of at most 1 MiB: 2.5 MiB
    // goes out as 1, 1 and 0.5.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view bytes) {
  // CREATE_NEW fails if the name is taken, so a file that was there before is never deleted below.
  // Share mode 0 keeps others from opening it half written.
  HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return LastError();
  }
  std::error_code error;
  if (!WriteAll(handle, bytes) || !::FlushFileBuffers(handle)) {
    error = LastError();
  }
  // The handle must be closed before the deletion: it shares nothing, so DeleteFileW would fail
  // while it is open.
  if (!::CloseHandle(handle) && !error) {
    error = LastError();
  }
  if (error) {
    ::DeleteFileW(file.c_str());
  }
  return error;
}

// MoveFileExW with REPLACE_EXISTING replaces the name in one step; without COPY_ALLOWED it never
// falls back to copying, which a reader could see half done.
std::error_code ReplaceInOneStep(const std::filesystem::path& from,
                                 const std::filesystem::path& to) {
  if (!::MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return LastError();
  }
  return {};
}

FailureKind KindOfCreateFailure(const std::error_code& error) {
  if (IsSystemError(error, {ERROR_ACCESS_DENIED, ERROR_WRITE_PROTECT, ERROR_PATH_NOT_FOUND,
                            ERROR_DIRECTORY, ERROR_FILE_EXISTS, ERROR_ALREADY_EXISTS})) {
    return FailureKind::NotWritable;
  }
  // Catches errors that did not come as Windows codes, such as those in the generic category.
  for (std::errc kind :
       {std::errc::permission_denied, std::errc::operation_not_permitted,
        std::errc::read_only_file_system, std::errc::not_a_directory, std::errc::file_exists}) {
    if (error == kind) {
      return FailureKind::NotWritable;
    }
  }
  return FailureKind::Other;
}

// A library the game has loaded can be neither replaced nor removed: Windows answers with a
// sharing violation or, for a mapped image, with access denied.
FailureKind KindOfReplaceFailure(const std::error_code& error) {
  // Has to come before KindOfCreateFailure, which also knows ERROR_ACCESS_DENIED but calls it
  // NotWritable.
  if (IsSystemError(error, {ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION, ERROR_USER_MAPPED_FILE,
                            ERROR_ACCESS_DENIED}) ||
      error == std::errc::permission_denied) {
    return FailureKind::InUse;
  }
  return KindOfCreateFailure(error);
}

// The system's message in the user's language (the C++ library's own text for a Windows code
// is not always Windows' words).
std::string SystemWords(const std::error_code& error) {
  if (error.category() != std::system_category()) {
    return error.message();
  }
  wchar_t* words = nullptr;
  // With ALLOCATE_BUFFER the system stores a pointer to its own buffer in words, hence the cast
  // and the LocalFree. IGNORE_INSERTS leaves placeholders such as %1 as text, because no arguments
  // are passed.
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(error.value()), 0, reinterpret_cast<wchar_t*>(&words), 0,
      nullptr);
  // If no message was found, length is 0 and this stays empty, which leads to the fallback below.
  std::wstring wide(words != nullptr ? words : L"", length);
  ::LocalFree(words);
  // System messages end in a line break, which would spoil a sentence built around them.
  while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ')) {
    wide.pop_back();
  }
  if (wide.empty()) {
    return error.message();
  }
  // The first call only measures. As the length is passed explicitly, the size counts no
  // terminating null.
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                        nullptr, nullptr);
  return utf8;
}

}  // namespace dashwatch::plugininstall
