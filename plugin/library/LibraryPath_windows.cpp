#include "library/LibraryPath.h"

#include <windows.h>

#include <string>

namespace dashwatch::plugin {

std::filesystem::path ThisLibraryPath() {
  HMODULE module = nullptr;
  // Any address inside the DLL names it; this function's is one. The count of references
  // stays as it is, so nothing has to free the handle.
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCWSTR>(&ThisLibraryPath), &module)) {
    return {};
  }
  // Wide characters throughout, so that a folder name in any script reads right; the buffer
  // grows until the whole name fits (a long path can exceed MAX_PATH).
  std::wstring name(MAX_PATH, L'\0');
  while (name.size() <= 32768) {
    const DWORD length = GetModuleFileNameW(module, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return std::filesystem::path(name);
    }
    name.resize(name.size() * 2);
  }
  return {};
}

}  // namespace dashwatch::plugin
