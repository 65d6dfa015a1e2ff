/*
 * Points the current user's SteamPath registry value at a given folder for the lifetime of one
 * object and puts the old state back afterwards. The constructor notes the old value and whether
 * the two keys existed, then writes; the destructor either rewrites the old value or removes the
 * value and the keys that were missing. The registry is shared by the user's processes, so
 * overlapping objects must be destroyed in reverse order of creation.
 */
#include "SteamRegistry.h"

#include <windows.h>

#include <stdexcept>

namespace dashwatch::testsupport {
namespace {

constexpr const wchar_t* kValveKey = L"Software\\Valve";
constexpr const wchar_t* kSteamKey = L"Software\\Valve\\Steam";
constexpr const wchar_t* kSteamPath = L"SteamPath";

bool KeyExists(const wchar_t* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

std::optional<std::wstring> SteamPathNow() {
  DWORD bytes = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, kSteamKey, kSteamPath, RRF_RT_REG_SZ, nullptr, nullptr,
                   &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // The first call only measures, in bytes and with the terminator counted: "C:/S" needs 10 bytes,
  // or 5 wide characters.
  std::wstring text(bytes / sizeof(wchar_t), L'\0');
  if (RegGetValueW(HKEY_CURRENT_USER, kSteamKey, kSteamPath, RRF_RT_REG_SZ, nullptr, text.data(),
                   &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  text.resize(bytes / sizeof(wchar_t));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return text;
}

bool WriteSteamPath(const std::wstring& folder) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kSteamKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  // REG_SZ data has to include its terminating null, hence the + 1.
  const auto bytes = static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t));
  const LONG written = RegSetValueExW(key, kSteamPath, 0, REG_SZ,
                                      reinterpret_cast<const BYTE*>(folder.c_str()), bytes);
  RegCloseKey(key);
  return written == ERROR_SUCCESS;
}

void DeleteSteamPath() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kSteamKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  RegDeleteValueW(key, kSteamPath);
  RegCloseKey(key);
}

}  // namespace

SteamPathInRegistry::SteamPathInRegistry(const std::filesystem::path& steamFolder)
    : before_(SteamPathNow()),
      valveKeyBefore_(KeyExists(kValveKey)),
      steamKeyBefore_(KeyExists(kSteamKey)) {
  if (!WriteSteamPath(steamFolder.generic_wstring())) {
    throw std::runtime_error("the registry refused HKCU\\Software\\Valve\\Steam SteamPath");
  }
}

SteamPathInRegistry::~SteamPathInRegistry() {
  if (before_) {
    WriteSteamPath(*before_);
    return;
  }
  DeleteSteamPath();
  // The keys made for the value go with it; RegDeleteKeyW leaves a key that holds others.
  if (!steamKeyBefore_) RegDeleteKeyW(HKEY_CURRENT_USER, kSteamKey);
  // The Steam key lies inside the Valve key and RegDeleteKeyW refuses a key with subkeys, so the
  // inner one has to go first.
  if (!valveKeyBefore_) RegDeleteKeyW(HKEY_CURRENT_USER, kValveKey);
}

}  // namespace dashwatch::testsupport
