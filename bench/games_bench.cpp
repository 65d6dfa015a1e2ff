// What Dashwatch reads from the disk at start-up, at each Start and when the preferences open:
// the games in the Steam libraries and the plugin in each of their builds; and, once at
// start-up, the plugin files it carries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "games/FoundGames.h"
#include "plugininstall/GamePluginFiles.h"

namespace {

namespace fs = std::filesystem;
using dashwatch::plugininstall::GameBuild;

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string Manifest(const char* app, const char* folder) {
  return std::string("\"AppState\"\n{\n\t\"appid\"\t\t\"") + app + "\"\n\t\"installdir\"\t\t\"" +
         folder + "\"\n}\n";
}

// A home with two Steam libraries: ETS2 under Proton (both builds) in the first, ATS native in
// the second, each with Dashwatch's real plugin installed.
struct FakeComputer {
  fs::path home = fs::temp_directory_path() / "dashwatch-games-bench";
  dashwatch::plugininstall::CarriedPlugins carried = dashwatch::plugininstall::ReadCarriedPlugins(
      DASHWATCH_PLUGIN_PATH, DASHWATCH_WINDOWS_PLUGIN_PATH);

  FakeComputer() {
    fs::remove_all(home);
    const fs::path steam = home / ".local/share/Steam";
    const fs::path second = home / "second-disk/SteamLibrary";
    Write(steam / "steamapps/libraryfolders.vdf",
          "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.string() +
              "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + second.string() + "\"\n\t}\n}\n");
    Write(steam / "steamapps/appmanifest_227300.acf", Manifest("227300", "Euro Truck Simulator 2"));
    Write(second / "steamapps/appmanifest_270880.acf",
          Manifest("270880", "American Truck Simulator"));
    const fs::path ets2 = steam / "steamapps/common/Euro Truck Simulator 2";
    const fs::path ats = second / "steamapps/common/American Truck Simulator";
    Write(ets2 / "bin/linux_x64/eurotrucks2", "game");
    Write(ets2 / "bin/win_x64/eurotrucks2.exe", "game");
    Write(ats / "bin/linux_x64/amtrucks", "game");
    for (const auto& [game, build] :
         {std::pair{ets2, GameBuild::Native}, std::pair{ets2, GameBuild::Windows},
          std::pair{ats, GameBuild::Native}}) {
      const fs::path target = dashwatch::plugininstall::PluginFileIn(game, build);
      fs::create_directories(target.parent_path());
      fs::copy_file(carried.For(build).file, target, fs::copy_options::overwrite_existing);
    }
  }
  ~FakeComputer() { fs::remove_all(home); }
};

void BM_GamesAndTheirPlugins(benchmark::State& state) {
  const FakeComputer computer;
  for (auto _ : state) {
    std::size_t builds = 0;
    for (const auto& game : dashwatch::games::FindInstalledGames({computer.home, {}})) {
      builds += dashwatch::plugininstall::PluginsOf(game, computer.carried).size();
    }
    if (builds != 3) state.SkipWithError("the fake games were not found");
  }
}
BENCHMARK(BM_GamesAndTheirPlugins)->Unit(benchmark::kMillisecond);

void BM_ReadCarriedPlugins(benchmark::State& state) {
  for (auto _ : state) {
    const auto carried = dashwatch::plugininstall::ReadCarriedPlugins(
        DASHWATCH_PLUGIN_PATH, DASHWATCH_WINDOWS_PLUGIN_PATH);
    if (carried.native.version.empty()) state.SkipWithError("no carried plugin");
  }
}
BENCHMARK(BM_ReadCarriedPlugins)->Unit(benchmark::kMillisecond);

}  // namespace
