// The way a user meets the plugin: the game found where Steam keeps it (on Windows through the
// real registry), the real plugin built here installed into it by the session's model, the
// real stand-in for the game loading the installed file, and the session reading its document.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "FakeSteamLibrary.h"
#include "RawPort.h"
#include "SessionHarness.h"
#include "plugininstall/GamePluginFiles.h"
#ifdef _WIN32
#include "SteamRegistry.h"
#endif

namespace dashwatch::session::test {
namespace {

namespace fs = std::filesystem;
using plugininstall::GameBuild;
using plugininstall::InstallResult;

// Under Wine each start of a program takes seconds: the waits are generous.
constexpr std::chrono::seconds kStartLimit{60};

QString QtPath(const fs::path& path) {
  return QString::fromStdU16String(path.u16string());
}

// dashwatch-gamehost running a plugin, its frames going on until the object ends.
class GameHost {
 public:
  GameHost(const fs::path& program, const fs::path& plugin, const QStringList& options) {
    host_.setProcessChannelMode(QProcess::MergedChannels);
    host_.start(QtPath(program), QStringList{QtPath(plugin)} + options);
  }
  ~GameHost() {
    host_.write("quit\n");
    if (!host_.waitForFinished(30000)) {
      host_.kill();
      host_.waitForFinished(5000);
    }
  }
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Waits for the plugin's init to succeed ("ready"); false if it did not in time.
  bool Ready() {
    QElapsedTimer clock;
    clock.start();
    while (!output_.contains("ready\n") && !output_.contains("ready\r\n")) {
      if (clock.hasExpired(std::chrono::milliseconds(kStartLimit).count()) ||
          host_.state() == QProcess::NotRunning) {
        output_ += host_.readAll();
        return false;
      }
      host_.waitForReadyRead(200);
      output_ += host_.readAll();
    }
    return true;
  }
  std::string Output() const { return output_.toStdString(); }

 private:
  QProcess host_;
  QByteArray output_;
};

// Whether a cycle that reached the server showed a speed in figures.
bool ConnectedWithSpeed(const std::vector<std::string>& log) {
  bool connected = false;
  for (const std::string& entry : log) {
    if (entry.rfind("connection ", 0) == 0) connected = entry == "connection Connected";
    if (connected && entry.rfind("Speed=", 0) == 0 &&
        entry.find_first_of("0123456789") != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::string Lines(const std::vector<std::string>& log) {
  std::string lines;
  for (const std::string& entry : log) lines += entry + "\n";
  return lines;
}

TEST(GamePluginEndToEnd, OneInstallFeedsTheSession) {
  // Whole before the harness moves into a folder of its own (under Wine a path from / lies on
  // the current drive).
  const fs::path builtPlugin = fs::absolute(DASHWATCH_PLUGIN_PATH);
  const fs::path gameHost = fs::absolute(DASHWATCH_GAMEHOST_PATH);
  const QTemporaryDir dir;
  const fs::path base = dir.path().toStdString();
#ifdef _WIN32
  // Steam's client names its folder in the registry; the search reads it there.
  const fs::path steamRoot = base / "Steam";
  fs::create_directories(steamRoot);
  const testsupport::SteamPathInRegistry registry(steamRoot);
  const games::SteamPlaces steam = games::SteamPlacesOfThisUser();
  const GameBuild build = GameBuild::Windows;
  const auto carried = plugininstall::ReadCarriedPlugins({}, builtPlugin);
#else
  const fs::path steamRoot = base / ".local/share/Steam";
  const games::SteamPlaces steam{base, {}};
  const GameBuild build = GameBuild::Native;
  const auto carried = plugininstall::ReadCarriedPlugins(builtPlugin, {});
#endif
  ASSERT_FALSE(carried.For(build).file.empty()) << builtPlugin << " carries no version";
  const fs::path game = testsupport::InstallFakeGame(
      steamRoot, games::Game::Ets2,
      {.native = build == GameBuild::Native, .windows = build == GameBuild::Windows});

  settings::SettingsValues values;
  values.Adress = "http://127.0.0.1";
  SessionHarness harness(values, steam, carried);
  const std::vector<plugininstall::BuildOutcome> outcomes =
      harness.Session().Games().Install(game);
  ASSERT_EQ(outcomes.size(), 1u) << "the game was not found in " << steamRoot;
  ASSERT_EQ(outcomes[0].outcome.result, InstallResult::Installed) << outcomes[0].outcome.detail;

  const fs::path installed = plugininstall::PluginFileIn(game, build);
  const std::string port = testsupport::RawPort(false).Port();
  testsupport::WriteTestFile(installed.parent_path() / "dashwatch-telemetry.ini",
                             "[Server]\nPort=" + port + "\n");
  GameHost host(gameHost, installed, {"--at", "110"});
  ASSERT_TRUE(host.Ready()) << host.Output();

  values = harness.Settings().Values();
  values.Port = port;
  harness.Settings().Change(values);
  harness.Session().Start();
  EXPECT_TRUE(
      harness.WaitFor([&] { return ConnectedWithSpeed(harness.Record().log); }, kStartLimit))
      << Lines(harness.Record().log) << host.Output();
}

}  // namespace
}  // namespace dashwatch::session::test
