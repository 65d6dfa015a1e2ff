#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace dashwatch::testsupport {

// A home folder with Steam's root in its usual place, Euro Truck Simulator 2's native build in
// it, and, when asked, Dashwatch's plugin (a file with the plugin's version marker) in the
// game's plugins folder.
class FakeSteamHome {
 public:
  FakeSteamHome(const std::filesystem::path& home, bool pluginInstalled) : home_(home) {
    const std::filesystem::path steamapps = home / ".local/share/Steam/steamapps";
    const std::filesystem::path bin = steamapps / "common/Euro Truck Simulator 2/bin/linux_x64";
    std::filesystem::create_directories(bin / "plugins");
    Write(steamapps / "appmanifest_227300.acf",
          "\"AppState\"\n{\n\t\"appid\"\t\t\"227300\"\n"
          "\t\"installdir\"\t\t\"Euro Truck Simulator 2\"\n}\n");
    Write(bin / "eurotrucks2", "a game");
    if (pluginInstalled) {
      Write(bin / "plugins/dashwatch-telemetry.so", "DASHWATCH-TELEMETRY-PLUGIN-VERSION:1.2.0");
    }
  }

  const std::filesystem::path& Home() const { return home_; }

 private:
  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }

  std::filesystem::path home_;
};

}  // namespace dashwatch::testsupport
