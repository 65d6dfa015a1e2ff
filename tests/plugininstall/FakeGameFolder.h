#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "FakeSteamLibrary.h"

namespace dashwatch::plugininstall::test {

// The bytes of a plugin of version: binary bytes around the marker, null bytes included.
std::string FakePluginBytes(std::string_view version);

using testsupport::ReadTestFile;
using testsupport::WriteTestFile;

// A fresh folder under the system's temporary folder, removed with the object; it holds a
// game's bin/linux_x64 (without plugins/) and the plugin Dashwatch carries.
class FakeGameFolder {
 public:
  FakeGameFolder();
  ~FakeGameFolder();
  FakeGameFolder(const FakeGameFolder&) = delete;
  FakeGameFolder& operator=(const FakeGameFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path PluginsFolder() const;
  std::filesystem::path InstalledPlugin() const;
  // The carried plugin, of version kCarriedVersion.
  std::filesystem::path CarriedPlugin() const;
  // Every name in the plugins folder.
  std::string NamesInPlugins() const;

 private:
  std::filesystem::path root_;
};

inline constexpr std::string_view kCarriedVersion = "1.2.0";
inline constexpr std::string_view kPluginName = "dashwatch-telemetry.so";

}  // namespace dashwatch::plugininstall::test
