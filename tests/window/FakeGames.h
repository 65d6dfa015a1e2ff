#pragma once

#include <filesystem>
#include <string>

#include "FakeSteamLibrary.h"
#include "plugininstall/GamePluginFiles.h"

namespace dashwatch::window::test {

// A home with Steam's root in its usual place and Euro Truck Simulator 2 in it, with the
// builds asked for; and plugin files to carry, small ones that hold nothing but the marker.
class FakeGames {
 public:
  FakeGames(const std::filesystem::path& home, bool native, bool windows)
      : home_(home),
        game_(testsupport::InstallFakeGame(home / ".local/share/Steam", games::Game::Ets2,
                                           {.native = native, .windows = windows})) {}

  const std::filesystem::path& Home() const { return home_; }
  const std::filesystem::path& Game() const { return game_; }
  std::filesystem::path Plugin(plugininstall::GameBuild build) const {
    return plugininstall::PluginFileIn(game_, build);
  }
  // Dashwatch's plugin of that version in the game's build.
  void Install(plugininstall::GameBuild build, const std::string& version) const {
    Write(Plugin(build), Marked(version));
  }
  // Carried plugins of that version, kept beside the home.
  plugininstall::CarriedPlugins Carried(const std::string& version) const {
    const std::filesystem::path folder = home_ / "carried";
    for (const char* name : {"dashwatch-telemetry.so", "dashwatch-telemetry.dll"}) {
      Write(folder / name, Marked(version));
    }
    return plugininstall::ReadCarriedPlugins(folder / "dashwatch-telemetry.so",
                                             folder / "dashwatch-telemetry.dll");
  }

  static std::string Marked(const std::string& version) {
    return testsupport::FakePluginBytes(version, "a plugin ");
  }
  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    testsupport::WriteTestFile(file, bytes);
  }
  static std::string Read(const std::filesystem::path& file) {
    return testsupport::ReadTestFile(file);
  }

 private:
  std::filesystem::path home_;
  std::filesystem::path game_;
};

}  // namespace dashwatch::window::test
