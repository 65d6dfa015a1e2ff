#include "PluginLibrary.h"

#include <windows.h>

#include <string>

namespace dashwatch::gamehost {
namespace {

std::wstring Wide(const std::string& utf8) {
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string LastErrorText() {
  const DWORD code = GetLastError();
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = "error " + std::to_string(code);
  if (length > 0 && text != nullptr) {
    std::string said(text, length);
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r' || said.back() == ' ')) {
      said.pop_back();
    }
    message += ": " + said;
  }
  LocalFree(text);
  return message;
}

}  // namespace

PluginLibrary::~PluginLibrary() {
  Close();
}

std::string PluginLibrary::Open(const std::string& path) {
  Close();
  path_ = path;
  HMODULE module = LoadLibraryW(Wide(path).c_str());
  if (module == nullptr) {
    return LastErrorText();
  }
  handle_ = module;
  return {};
}

void* PluginLibrary::Symbol(const char* name) const {
  if (handle_ == nullptr) {
    return nullptr;
  }
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

bool PluginLibrary::Close() {
  if (handle_ == nullptr) {
    return true;
  }
  FreeLibrary(static_cast<HMODULE>(handle_));
  handle_ = nullptr;
  return GetModuleHandleW(Wide(path_).c_str()) == nullptr;
}

}  // namespace dashwatch::gamehost
