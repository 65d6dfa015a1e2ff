#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dashwatch::testsupport {

// Windows only: points this user's Steam (HKCU\Software\Valve\Steam, SteamPath) at a folder
// for the object's life, as Steam's own client writes it (forward slashes), so that the
// registry's real reads find it; the value that was there before, or its absence, comes back
// at the end, and the keys made for it go again. Throws std::runtime_error when the registry
// refuses the write.
class SteamPathInRegistry {
 public:
  explicit SteamPathInRegistry(const std::filesystem::path& steamFolder);
  ~SteamPathInRegistry();
  SteamPathInRegistry(const SteamPathInRegistry&) = delete;
  SteamPathInRegistry& operator=(const SteamPathInRegistry&) = delete;

 private:
  std::optional<std::wstring> before_;
  bool valveKeyBefore_ = false;
  bool steamKeyBefore_ = false;
};

}  // namespace dashwatch::testsupport
