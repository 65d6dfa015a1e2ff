// Where the sounds come from: data/ under the current directory first, then the copy
// installed with the program.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "sound/SoundFiles.h"

namespace dashwatch::sound {
namespace {

namespace fs = std::filesystem;

TEST(InstalledSoundDirectory, FollowsEachPlatformsInstallLayout) {
  const struct {
    const char* executableDirectory;
    InstallLayout layout;
    const char* expected;
  } cases[] = {
      {"/usr/bin", InstallLayout::Unix, "/usr/share/dashwatch/data"},
      {"/opt/dash watch/bin", InstallLayout::Unix, "/opt/dash watch/share/dashwatch/data"},
      {"/usr/local/bin/", InstallLayout::Unix, "/usr/local/share/dashwatch/data"},
      {"C:/Program Files/Dashwatch", InstallLayout::Windows, "C:/Program Files/Dashwatch/data"},
      {"D:/Games/Dash watch", InstallLayout::Windows, "D:/Games/Dash watch/data"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InstalledSoundDirectory(c.executableDirectory, c.layout), fs::path(c.expected))
        << c.executableDirectory;
  }
}

TEST(ChooseSoundFile, CurrentDirectoryFirstThenTheInstalledCopy) {
  const struct {
    const char* name;
    bool presentUnderCurrentDirectory;
    const char* installed;
    const char* expected;
  } cases[] = {
      {"se1.wav", true, "/usr/share/dashwatch/data", "data/se1.wav"},
      {"se1.wav", false, "/usr/share/dashwatch/data", "/usr/share/dashwatch/data/se1.wav"},
      {"se3.wav", false, "/usr/share/dashwatch/data", "/usr/share/dashwatch/data/se3.wav"},
      {"se2.wav", true, "", "data/se2.wav"},
      {"se2.wav", false, "", "data/se2.wav"},  // no installed folder: as it always was
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseSoundFile(c.name, c.presentUnderCurrentDirectory, c.installed),
              fs::path(c.expected))
        << c.name << ", present " << c.presentUnderCurrentDirectory << ", installed "
        << c.installed;
  }
}

// On real folders, asked afresh each time: a file put under the current directory while
// the program runs takes over from the installed copy.
TEST(SoundFiles, LooksUnderTheCurrentDirectoryEachTime) {
  test::TempWorkDir work;
  test::TempWorkDir installedRoot;  // now the current directory; the work one is left
  fs::current_path(work.path());
  const fs::path installed = installedRoot.path() / "share" / "dashwatch" / "data";
  installedRoot.Write("share/dashwatch/data/se2.wav", test::WavOf({1}));
  work.Write("data/se1.wav", test::WavOf({1}));

  const SoundFiles files(installed);
  EXPECT_EQ(files.Locate("se1.wav"), fs::path("data/se1.wav"));
  EXPECT_EQ(files.Locate("se2.wav"), installed / "se2.wav");
  work.Write("data/se2.wav", test::WavOf({1}));
  EXPECT_EQ(files.Locate("se2.wav"), fs::path("data/se2.wav"));
  EXPECT_EQ(SoundFiles().Locate("se3.wav"), fs::path("data/se3.wav"));
}

}  // namespace
}  // namespace dashwatch::sound
