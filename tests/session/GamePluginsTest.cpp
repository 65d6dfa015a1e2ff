// The games the preferences show, with Dashwatch's plugin in each build: found in two Steam
// libraries and in a folder chosen by hand, installed, updated and removed in the files.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "FakeSteamLibrary.h"
#include "RawPort.h"
#include "SessionHarness.h"
#include "games/SteamFiles.h"
#include "session/GamePlugins.h"

namespace dashwatch::session::test {
namespace {

namespace fs = std::filesystem;
using games::FoundGame;
using games::Game;
using plugininstall::BuildOutcome;
using plugininstall::BuildPlugin;
using plugininstall::GameBuild;
using plugininstall::InstallResult;
using plugininstall::PluginState;
using ::testing::ElementsAre;
using testsupport::FakePluginBytes;
using testsupport::ReadTestFile;
using testsupport::WriteTestFile;

// A home with Steam's root and a second library that its libraryfolders.vdf names: ETS2 with
// both builds (Proton's) in the root, ATS's native build in the second library; a game of
// ETS2 outside Steam; and the plugins Dashwatch carries, version 1.2.0, one per build.
class SteamGames {
 public:
  // The game in the second library can be found only through the library list written here, and
  // the one outside Steam only when a test chooses it. The two carried files share a version but
  // differ in their bytes, so a build that received the other's plugin would show. They must be
  // written before ReadCarriedPlugins reads them.
  SteamGames() {
    const fs::path root = home_ / ".local/share/Steam";
    testsupport::WriteLibraryFolders(root, {second_});
    ets2_ = testsupport::InstallFakeGame(root, Game::Ets2, {.native = true, .windows = true});
    ats_ = testsupport::InstallFakeGame(second_, Game::Ats, {.native = true, .windows = false});
    testsupport::WriteFakeGame(outside_, Game::Ets2, {.native = true, .windows = false});
    WriteTestFile(base_ / "carried/dashwatch-telemetry.so", FakePluginBytes("1.2.0", "native"));
    WriteTestFile(base_ / "carried/dashwatch-telemetry.dll", FakePluginBytes("1.2.0", "windows"));
    carried_ = plugininstall::ReadCarriedPlugins(base_ / "carried/dashwatch-telemetry.so",
                                                 base_ / "carried/dashwatch-telemetry.dll");
  }

  games::SteamPlaces Places() const { return {home_, {}}; }
  const plugininstall::CarriedPlugins& Carried() const { return carried_; }
  const fs::path& Base() const { return base_; }
  const fs::path& Ets2() const { return ets2_; }
  const fs::path& Ats() const { return ats_; }
  const fs::path& Outside() const { return outside_; }
  std::string CarriedBytes(GameBuild build) const { return ReadTestFile(carried_.For(build).file); }

 private:
  // The order of the members matters: base_ is made from dir_, and the paths below from base_. As
  // the first member, dir_ is also destroyed last.
  QTemporaryDir dir_;
  fs::path base_{dir_.path().toStdString()};
  fs::path home_{base_ / "home"};
  fs::path second_{base_ / "Second Library"};
  fs::path outside_{base_ / "Games/ETS2 outside Steam"};
  fs::path ets2_;
  fs::path ats_;
  plugininstall::CarriedPlugins carried_;
};

// Reduces the outcomes to their results, in order, so that a test can compare them without the
// detail texts.
std::vector<InstallResult> ResultsOf(const std::vector<BuildOutcome>& outcomes) {
  std::vector<InstallResult> results;
  for (const BuildOutcome& outcome : outcomes) results.push_back(outcome.outcome.result);
  return results;
}

std::vector<GameBuild> BuildsOf(const std::vector<BuildOutcome>& outcomes) {
  std::vector<GameBuild> builds;
  for (const BuildOutcome& outcome : outcomes) builds.push_back(outcome.build);
  return builds;
}

// Where each build's game loads the plugin from.
fs::path PluginPlace(const fs::path& game, GameBuild build) {
  // Written out here and not taken from plugininstall::PluginFileIn, so that a changed place there
  // makes these tests fail.
  return game / (build == GameBuild::Native ? "bin/linux_x64/plugins/dashwatch-telemetry.so"
                                            : "bin/win_x64/plugins/dashwatch-telemetry.dll");
}

// The entry expected before any install: the place is known, nothing is there, and 1.2.0 is what
// Dashwatch carries for the build.
BuildPlugin NothingIn(const fs::path& game, GameBuild build) {
  return {build, PluginPlace(game, build), PluginState::NotInstalled, "", "1.2.0"};
}

TEST(GamePlugins, ListsTheGamesOfBothLibrariesAndInstallsIntoTheBuildsEachHas) {
  const SteamGames steam;
  LiveSettings live(settings::SettingsValues{});
  GamePlugins plugins(live, steam.Places(), steam.Carried());
  plugins.Refresh();
  // ElementsAre also checks the order: the game in Steam's root comes before the one in the second
  // library. The game outside Steam must not appear, since the settings name no folder.
  EXPECT_THAT(plugins.Games(),
              ElementsAre(GameEntry{FoundGame{Game::Ets2, steam.Ets2(), true, true},
                                    {NothingIn(steam.Ets2(), GameBuild::Native),
                                     NothingIn(steam.Ets2(), GameBuild::Windows)}},
                          GameEntry{FoundGame{Game::Ats, steam.Ats(), true, false},
                                    {NothingIn(steam.Ats(), GameBuild::Native)}}));
  EXPECT_FALSE(plugins.OursInstalled());

  // A folder that is not a listed game gives no outcomes at all, not a failed one.
  EXPECT_TRUE(plugins.Install(steam.Base() / "not a game").empty());
  const std::vector<BuildOutcome> ats = plugins.Install(steam.Ats());
  EXPECT_THAT(BuildsOf(ats), ElementsAre(GameBuild::Native));
  EXPECT_THAT(ResultsOf(ats), ElementsAre(InstallResult::Installed));
  // This game has no Windows build, so the install must not create a folder for one.
  EXPECT_FALSE(fs::exists(steam.Ats() / "bin/win_x64"));
  // There is no Refresh after the install: Install itself has to bring the listed states up to
  // date.
  EXPECT_EQ(plugins.Games()[1].plugins[0].state, PluginState::SameVersion);
  EXPECT_TRUE(plugins.OursInstalled());
}

// What each build of a game holds under the plugin's name, before an Install, a second Install
// and a Remove.
struct FileCase {
  const char* held;
  std::optional<std::string> bytes;  // nothing: no file
  InstallResult firstInstall;
  // The version of ours found before the first install, or empty if there was none.
  std::string firstDetail;
  bool carriedInPlace;  // after the installs; otherwise the bytes held are kept
  InstallResult secondInstall;
  InstallResult remove;
};

// GoogleTest finds this by the argument's type and uses it to print the parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const FileCase& c, std::ostream* out) {
  *out << c.held;
}

class GamePluginFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(GamePluginFiles, InstallTwiceThenRemove) {
  const FileCase& c = GetParam();
  const SteamGames steam;
  const std::vector<GameBuild> both = {GameBuild::Native, GameBuild::Windows};
  // Both builds start with the same bytes, so one expected result per step holds for both.
  for (const GameBuild build : both) {
    if (c.bytes) WriteTestFile(PluginPlace(steam.Ets2(), build), *c.bytes);
  }
  LiveSettings live(settings::SettingsValues{});
  GamePlugins plugins(live, steam.Places(), steam.Carried());
  plugins.Refresh();

  const std::vector<BuildOutcome> first = plugins.Install(steam.Ets2());
  EXPECT_EQ(BuildsOf(first), both);
  EXPECT_THAT(ResultsOf(first), ElementsAre(c.firstInstall, c.firstInstall));
  EXPECT_EQ(first.at(0).outcome.detail, c.firstDetail);
  // The second install works on what the first left: after an update from 1.1.0 it finds 1.2.0 and
  // answers AlreadyCurrent, while a foreign file is kept again.
  EXPECT_THAT(ResultsOf(plugins.Install(steam.Ets2())),
              ElementsAre(c.secondInstall, c.secondInstall));
  for (const GameBuild build : both) {
    // The bytes are read only when carriedInPlace is false, so a row without a file must set it to
    // true.
    const std::string expected = c.carriedInPlace ? steam.CarriedBytes(build) : *c.bytes;
    EXPECT_EQ(ReadTestFile(PluginPlace(steam.Ets2(), build)), expected);
  }

  EXPECT_THAT(ResultsOf(plugins.Remove(steam.Ets2())), ElementsAre(c.remove, c.remove));
  for (const GameBuild build : both) {
    const fs::path file = PluginPlace(steam.Ets2(), build);
    // Remove goes by whose file it is, not by its version, so a copy of ours that the installs
    // left alone is deleted too. Only the foreign file must survive, byte for byte.
    if (c.remove == InstallResult::ForeignFileKept) {
      EXPECT_EQ(ReadTestFile(file), *c.bytes);
    } else {
      EXPECT_FALSE(fs::exists(file));
    }
  }
}

// The row of the same version holds other bytes than the carried plugin under an equal version
// number. Finding those bytes again after two installs proves that nothing was rewritten.
INSTANTIATE_TEST_SUITE_P(
    WhatTheGameHeld, GamePluginFiles,
    ::testing::Values(FileCase{"nothing", std::nullopt, InstallResult::Installed, "", true,
                               InstallResult::AlreadyCurrent, InstallResult::Removed},
                      FileCase{"ours of the same version",
                               FakePluginBytes("1.2.0", "installed before"),
                               InstallResult::AlreadyCurrent, "1.2.0", false,
                               InstallResult::AlreadyCurrent, InstallResult::Removed},
                      FileCase{"ours, older", FakePluginBytes("1.1.0"), InstallResult::Updated,
                               "1.1.0", true, InstallResult::AlreadyCurrent,
                               InstallResult::Removed},
                      FileCase{"another program's file", "another telemetry plugin",
                               InstallResult::ForeignFileKept, "", false,
                               InstallResult::ForeignFileKept, InstallResult::ForeignFileKept}));

// The settings' folder as ChooseFolder keeps it.
fs::path ChosenFolder(const LiveSettings& settings) {
  // The settings hold the folder as text; it is turned back into a path so that the tests compare
  // paths with paths.
  return games::PathFromUtf8(settings.Values().GameFolder);
}

long long TimesListed(const GamePlugins& plugins, const fs::path& folder) {
  // Games() is called twice for one range, which is valid only while it returns a reference to the
  // same list.
  return std::count_if(plugins.Games().begin(), plugins.Games().end(),
                       [&](const GameEntry& entry) { return entry.game.folder == folder; });
}

TEST(GamePlugins, AFolderChosenByHandIsKeptAndListedOnce) {
  const SteamGames steam;
  // Picking the platform folder, bin or the game's own folder must lead to the same game. The
  // count is 3 when the pick joins the two games Steam lists, and 2 when it is one of them.
  const struct {
    fs::path picked;
    fs::path game;
    std::size_t listed;
  } cases[] = {
      {steam.Outside() / "bin/linux_x64", steam.Outside(), 3},
      {steam.Outside() / "bin", steam.Outside(), 3},
      {steam.Outside(), steam.Outside(), 3},
      // Steam's list has it already.
      {steam.Ets2() / "bin/linux_x64", steam.Ets2(), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picked.string());
    // Each case gets its own settings and model, so a folder chosen in one case cannot be counted
    // in the next.
    LiveSettings live(settings::SettingsValues{});
    GamePlugins plugins(live, steam.Places(), steam.Carried());
    plugins.Refresh();
    const std::optional<FoundGame> chosen = plugins.ChooseFolder(c.picked);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->folder, c.game);
    // The settings keep the game's own folder and not the one picked, even for a game that Steam
    // lists already.
    EXPECT_EQ(ChosenFolder(live), c.game);
    // Once, also when chosen again by another of its names.
    plugins.ChooseFolder(c.game / "bin");
    EXPECT_EQ(plugins.Games().size(), c.listed);
    EXPECT_EQ(TimesListed(plugins, c.game), 1);
  }
}

TEST(GamePlugins, AFolderWithoutAGameChangesNothing) {
  const SteamGames steam;
  // This folder has the layout of a game but none of its files, so the layout alone must not be
  // accepted.
  fs::create_directories(steam.Base() / "empty/bin/linux_x64");
  LiveSettings live(settings::SettingsValues{});
  GamePlugins plugins(live, steam.Places(), steam.Carried());
  // A valid choice comes first, so that a refused one has something it could wrongly clear or
  // replace.
  ASSERT_TRUE(plugins.ChooseFolder(steam.Outside() / "bin/linux_x64"));
  // This has to be a copy: a reference would follow the list and make the comparison below compare
  // it with itself.
  const std::vector<GameEntry> before = plugins.Games();
  // The last pick is the parent of a real game. A pick inside a game leads up to it, but a folder
  // above one is not searched downwards.
  for (const fs::path& picked : {steam.Base() / "empty/bin/linux_x64", steam.Base() / "missing",
                                 steam.Outside().parent_path()}) {
    SCOPED_TRACE(picked.string());
    EXPECT_FALSE(plugins.ChooseFolder(picked));
    EXPECT_EQ(ChosenFolder(live), steam.Outside());
    EXPECT_EQ(plugins.Games(), before);
  }
}

// The settings file keeps no space at a value's ends: a folder whose name ends with one counts
// for this run only. (Windows names no such folder.)
TEST(GamePlugins, AFolderTheSettingsCannotHoldCountsForThisRunOnly) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows names no folder that ends with a space";
#endif
  const SteamGames steam;
  const fs::path spaced = steam.Base() / "Games/ETS2 ";
  testsupport::WriteFakeGame(spaced, Game::Ets2, {.native = true, .windows = false});
  LiveSettings live(settings::SettingsValues{});
  GamePlugins plugins(live, steam.Places(), steam.Carried());
  ASSERT_TRUE(plugins.ChooseFolder(spaced));
  EXPECT_EQ(TimesListed(plugins, spaced), 1);
  // The setting stays empty instead of holding the name without its last space, which would be
  // another folder.
  EXPECT_EQ(live.Values().GameFolder, "");
}

TEST(GameNotRunning, ToldForThePluginInAGameChosenByHand) {
  const SteamGames steam;
  const testsupport::RawPort refusing(false);
  settings::SettingsValues values;
  values.Adress = "http://127.0.0.1";
  values.Port = refusing.Port();
  // Steam's games have no plugin: only the game outside Steam gets it, while polling.
  SessionHarness harness(values, steam.Places(), steam.Carried());
  // This is the running session's own model, so the install and removal below change what its next
  // polls see.
  GamePlugins& plugins = harness.Session().Games();
  harness.Session().Start();
  // Two cycles make sure that refused polls have taken place before the missing message is taken
  // as proof.
  ASSERT_TRUE(harness.WaitForCycles(2));
  EXPECT_TRUE(harness.Logged("game not running").empty());
  ASSERT_TRUE(plugins.ChooseFolder(steam.Outside() / "bin/linux_x64"));
  ASSERT_THAT(ResultsOf(plugins.Install(steam.Outside())), ElementsAre(InstallResult::Installed));
  ASSERT_TRUE(harness.WaitForCycles(2));
  EXPECT_FALSE(harness.Logged("game not running").empty());
  // Removed while polling: a refused connection is no server again.
  ASSERT_THAT(ResultsOf(plugins.Remove(steam.Outside())), ElementsAre(InstallResult::Removed));
  // A poll already under way during the removal may still report the game as not running. One
  // cycle lets it pass before the messages are counted; the two cycles after that must add none.
  ASSERT_TRUE(harness.WaitForCycles(1));
  const std::size_t told = harness.Logged("game not running").size();
  ASSERT_TRUE(harness.WaitForCycles(2));
  EXPECT_EQ(harness.Logged("game not running").size(), told);
}

}  // namespace
}  // namespace dashwatch::session::test
