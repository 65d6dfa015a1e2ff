#include "games/FoundGames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "games/SteamFiles.h"
#include "games/SteamLibraries.h"

namespace dashwatch::games {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A path as Steam writes it into a file: UTF-8, backslashes escaped.
std::string VdfText(const fs::path& path) {
  const std::u8string utf8 = path.u8string();
  std::string text;
  for (char8_t c : utf8) {
    if (c == u8'\\') text += '\\';
    text += static_cast<char>(c);
  }
  return text;
}

std::string Manifest(const char* app, const std::string& installdir) {
  return std::string("\"AppState\"\n{\n\t\"appid\"\t\t\"") + app + "\"\n\t\"installdir\"\t\t\"" +
         installdir + "\"\n}\n";
}

struct Build {
  bool native;
  bool windows;
};

// A game installed as Steam installs it: its manifest and the executables of its builds.
fs::path InstallGame(const fs::path& library, Game game, const std::string& installdir,
                     Build build) {
  const bool ets2 = game == Game::Ets2;
  const std::string name = ets2 ? "eurotrucks2" : "amtrucks";
  WriteFile(library / "steamapps" / (ets2 ? "appmanifest_227300.acf" : "appmanifest_270880.acf"),
            Manifest(ets2 ? "227300" : "270880", installdir));
  const fs::path folder = library / "steamapps" / "common" / installdir;
  fs::create_directories(folder / "base");
  if (build.native) WriteFile(folder / "bin" / "linux_x64" / name, "ELF");
  if (build.windows) WriteFile(folder / "bin" / "win_x64" / (name + ".exe"), "MZ");
  return folder;
}

// A temporary folder standing in for a user's home and their other disks.
class FakeComputerTest : public testing::Test {
 protected:
  void SetUp() override {
    top_ =
        fs::temp_directory_path() / ("dashwatch-games-" + std::to_string(std::random_device{}()));
    home_ = top_ / "home";
    root_ = home_ / ".local" / "share" / "Steam";
    disk_ = top_ / fs::path(u8"disque D") / fs::path(u8"Bibliothèque Steam");
    gone_ = top_ / "unplugged" / "SteamLibrary";
    fs::create_directories(root_ / "steamapps");
    fs::create_directories(disk_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(top_, ignored);
  }

  // The newer libraryfolders.vdf, naming the root itself first as Steam does.
  void WriteLibraryFolders(const std::vector<fs::path>& libraries) {
    std::string text = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < libraries.size(); ++i) {
      text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + VdfText(libraries[i]) +
              "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t}\n\t}\n";
    }
    WriteFile(root_ / "steamapps" / "libraryfolders.vdf", text + "}\n");
  }

  std::vector<fs::path> Keys(const std::vector<fs::path>& folders) {
    std::vector<fs::path> keys;
    for (const fs::path& folder : folders) keys.push_back(SameFolderKey(folder));
    return keys;
  }

  fs::path top_, home_, root_, disk_, gone_;
};

// Only the numbered entries name libraries; in the newer format, a block without path none.
TEST(LibrariesNamedInTest, ReadsTheFoldersOfEitherFormat) {
  EXPECT_EQ(LibrariesNamedIn("\"LibraryFolders\" { \"TimeNextStatsReport\" \"1672531200\" "
                             "\"ContentStatsID\" \"-42\" \"1\" \"D:\\\\SteamLibrary\" }"),
            std::vector<fs::path>{PathFromUtf8("D:\\SteamLibrary")});
  EXPECT_EQ(LibrariesNamedIn("\"libraryfolders\" { \"contentstatsid\" \"-42\" \"0\" { \"path\" "
                             "\"/steam\" } \"1\" { \"label\" \"x\" } \"2\" { \"path\" \"/b\" } }"),
            (std::vector<fs::path>{"/steam", "/b"}));
  EXPECT_TRUE(LibrariesNamedIn("\"AppState\" { \"1\" \"/a\" }").empty());
  EXPECT_TRUE(LibrariesNamedIn("").empty());
}

TEST_F(FakeComputerTest, FindsTheRootAndTheLibrariesItNamesThatExist) {
  WriteLibraryFolders({root_, disk_, gone_});
  EXPECT_EQ(Keys(SteamLibraries({home_, {}})), Keys({root_, disk_}));
}

TEST_F(FakeComputerTest, ARootReachedThroughASymlinkCountsOnce) {
  std::error_code error;
  fs::create_directories(home_ / ".steam", error);
  fs::create_directory_symlink(root_, home_ / ".steam" / "steam", error);
  if (error) GTEST_SKIP() << "this system makes no symlinks here: " << error.message();
  fs::create_directory_symlink(root_, home_ / ".steam" / "root", error);
  WriteLibraryFolders({home_ / ".steam" / "steam", disk_});
  EXPECT_EQ(Keys(SteamRoots({home_, {}})), Keys({root_}));
  EXPECT_EQ(Keys(SteamLibraries({home_, {}})), Keys({root_, disk_}));
}

TEST_F(FakeComputerTest, FindsNativeAndProtonBuildsInTwoLibraries) {
  WriteLibraryFolders({root_, disk_, gone_});
  const fs::path ets2 = InstallGame(root_, Game::Ets2, "Euro Truck Simulator 2", {true, true});
  const fs::path ats = InstallGame(disk_, Game::Ats, "American Truck Simulator", {false, true});
  // A second ETS2 whose download never finished: its manifest, but no executable.
  InstallGame(disk_, Game::Ets2, "Euro Truck Simulator 2", {false, false});

  const std::vector<FoundGame> expected{{Game::Ets2, ets2, true, true},
                                        {Game::Ats, ats, false, true}};
  EXPECT_EQ(FindInstalledGames({home_, {}}), expected);
}

TEST_F(FakeComputerTest, FindsTheLibrariesOfTheOlderFileThroughTheRegistrysFolder) {
  const fs::path windowsRoot = top_ / "Program Files (x86)" / "Steam";
  WriteFile(windowsRoot / "steamapps" / "libraryfolders.vdf",
            "\"LibraryFolders\"\r\n{\r\n\t\"TimeNextStatsReport\"\t\t\"1672531200\"\r\n"
            "\t\"ContentStatsID\"\t\t\"-4223372036854775808\"\r\n\t\"1\"\t\t\"" +
                VdfText(disk_) + "\"\r\n\t\"2\"\t\t\"" + VdfText(gone_) + "\"\r\n}\r\n");
  const fs::path ets2 = InstallGame(disk_, Game::Ets2, "Euro Truck Simulator 2", {false, true});

  const SteamPlaces places{{}, {windowsRoot, top_ / "no Steam here"}};
  EXPECT_EQ(Keys(SteamLibraries(places)), Keys({windowsRoot, disk_}));
  const std::vector<FoundGame> expected{{Game::Ets2, ets2, false, true}};
  EXPECT_EQ(FindInstalledGames(places), expected);
}

TEST_F(FakeComputerTest, OneGameFolderCountsOnce) {
  const fs::path ets2 = InstallGame(root_, Game::Ets2, "Euro Truck Simulator 2", {true, false});
  const std::vector<FoundGame> expected{{Game::Ets2, ets2, true, false}};
  EXPECT_EQ(GamesInLibraries({root_, root_ / "." / "steamapps" / ".."}), expected);
}

// A manifest's installdir names a folder inside steamapps/common, never one outside it.
TEST_F(FakeComputerTest, AnInstallFolderOutsideCommonIsNotFollowed) {
  InstallGame(root_, Game::Ats, "American Truck Simulator", {true, true});
  for (const char* installdir : {"../common/American Truck Simulator", "..", ".", ""}) {
    WriteFile(root_ / "steamapps" / "appmanifest_270880.acf", Manifest("270880", installdir));
    EXPECT_TRUE(GamesInLibraries({root_}).empty()) << installdir;
  }
}

TEST_F(FakeComputerTest, TellsTheGameInAFolderByItsExecutables) {
  const fs::path ets2 = InstallGame(disk_, Game::Ets2, "ETS2", {true, false});
  const fs::path ats = InstallGame(disk_, Game::Ats, "ATS", {false, true});
  EXPECT_EQ(GameInFolder(ets2), (FoundGame{Game::Ets2, ets2, true, false}));
  EXPECT_EQ(GameInFolder(ats), (FoundGame{Game::Ats, ats, false, true}));
  EXPECT_EQ(GameInFolder(disk_), std::nullopt);
  EXPECT_EQ(GameInFolder(gone_), std::nullopt);
  // An executable's name on a folder is no executable.
  fs::create_directories(top_ / "fake" / "bin" / "linux_x64" / "amtrucks");
  EXPECT_EQ(GameInFolder(top_ / "fake"), std::nullopt);
}

}  // namespace
}  // namespace dashwatch::games
