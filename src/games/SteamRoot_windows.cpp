#include <windows.h>

#include <optional>
#include <string>

#include "SteamLibraries.h"

namespace dashwatch::games {
namespace {

// A text value of the registry (REG_SZ), nothing when the key or value is missing.
std::optional<std::wstring> RegistryText(HKEY root, const wchar_t* key, const wchar_t* name) {
  DWORD bytes = 0;
  const DWORD flags = RRF_RT_REG_SZ;
  if (RegGetValueW(root, key, name, flags, nullptr, nullptr, &bytes) != ERROR_SUCCESS ||
      bytes == 0) {
    return std::nullopt;
  }
  std::wstring text(bytes / sizeof(wchar_t), L'\0');
  if (RegGetValueW(root, key, name, flags, nullptr, text.data(), &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  text.resize(bytes / sizeof(wchar_t));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return text;
}

}  // namespace

// Steam records its folder for the user (SteamPath, written with forward slashes) and, by
// its installer, for the machine (InstallPath, under the 32-bit programs' node).
SteamPlaces SteamPlacesOfThisUser() {
  SteamPlaces places;
  const auto user = RegistryText(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"SteamPath");
  const auto machine =
      RegistryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Valve\\Steam", L"InstallPath");
  for (const auto& folder : {user, machine}) {
    if (folder && !folder->empty()) places.registryFolders.emplace_back(*folder);
  }
  return places;
}

}  // namespace dashwatch::games
