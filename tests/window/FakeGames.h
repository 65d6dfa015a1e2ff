#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "plugininstall/GamePluginFiles.h"

namespace dashwatch::window::test {

// A home with Steam's root in its usual place and Euro Truck Simulator 2 in it, with the
// builds asked for; and plugin files to carry, small ones that hold nothing but the marker.
class FakeGames {
 public:
  FakeGames(const std::filesystem::path& home, bool native, bool windows) : home_(home) {
    const std::filesystem::path steamapps = home / ".local/share/Steam/steamapps";
    game_ = steamapps / "common/Euro Truck Simulator 2";
    Write(steamapps / "appmanifest_227300.acf",
          "\"AppState\"\n{\n\t\"appid\"\t\t\"227300\"\n"
          "\t\"installdir\"\t\t\"Euro Truck Simulator 2\"\n}\n");
    if (native) Write(game_ / "bin/linux_x64/eurotrucks2", "a game");
    if (windows) Write(game_ / "bin/win_x64/eurotrucks2.exe", "a game");
  }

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
    return "a plugin DASHWATCH-TELEMETRY-PLUGIN-VERSION:" + version + std::string(1, '\0');
  }
  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path home_;
  std::filesystem::path game_;
};

}  // namespace dashwatch::window::test
