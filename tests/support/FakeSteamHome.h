#pragma once

#include <filesystem>

#include "FakeSteamLibrary.h"

namespace dashwatch::testsupport {

// A home folder with Steam's root in its usual place, Euro Truck Simulator 2's native build in
// it, and, when asked, Dashwatch's plugin (a file with the plugin's version marker) in the
// game's plugins folder.
class FakeSteamHome {
 public:
  FakeSteamHome(const std::filesystem::path& home, bool pluginInstalled) : home_(home) {
    const std::filesystem::path game =
        InstallFakeGame(home / ".local/share/Steam", games::Game::Ets2, {});
    if (pluginInstalled) {
      WriteTestFile(game / "bin/linux_x64/plugins/dashwatch-telemetry.so",
                    FakePluginBytes("1.2.0"));
    }
  }

  const std::filesystem::path& Home() const { return home_; }

 private:
  std::filesystem::path home_;
};

}  // namespace dashwatch::testsupport
