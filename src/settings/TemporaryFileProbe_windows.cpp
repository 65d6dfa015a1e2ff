#include "TemporaryFileProbe.h"

#include <string>

#include <windows.h>

namespace dashwatch::settings {

bool TakesTemporaryFiles(const std::filesystem::path& directory) {
  // Opened for deletion and deleted by the system when closed: where the folder grants new
  // files but not their removal, the open itself is refused and no file is made.
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    const std::wstring name =
        (directory / (L"Dashwatch.ini." + std::to_wstring(GetCurrentProcessId()) + L"." +
                      std::to_wstring(attempt)))
            .wstring();
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
      return true;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

}  // namespace dashwatch::settings
