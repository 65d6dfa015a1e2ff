/*
 * Runs Install and Remove on real files in a fresh FakeGameFolder for each test, and checks both
 * the reported outcome and what is left on disk. The expected result follows from what already
 * holds the plugin's name: an empty place or an older copy is written, the same or a newer version
 * is kept, and a foreign file is kept unless its replacement is asked. Many tests end by listing
 * the plugins folder, which would show a temporary file left beside the plugin.
 */
#include "plugininstall/PluginInstaller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "FakeGameFolder.h"
#include "plugininstall/PluginFile.h"
#include "plugininstall/TemporaryName.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace dashwatch::plugininstall {
namespace {

using test::FakePluginBytes;
using test::ReadTestFile;
using test::WriteTestFile;

class PluginInstallerTest : public testing::Test {
 protected:
  InstallOutcome InstallCarried(bool replaceForeign = false) {
    return Install(game_.CarriedPlugin(), game_.PluginsFolder(), replaceForeign);
  }
  // Sets what the game holds before the call under test; a test may call it again to replace the
  // file for its next case.
  void PutInstalled(const std::string& bytes) {
    std::filesystem::create_directories(game_.PluginsFolder());
    WriteTestFile(game_.InstalledPlugin(), bytes);
  }
  std::string CarriedBytes() const { return ReadTestFile(game_.CarriedPlugin()); }

  test::FakeGameFolder game_;
};

TEST_F(PluginInstallerTest, InstallMakesThePluginsFolderAndCopiesByteForByte) {
  ASSERT_FALSE(std::filesystem::exists(game_.PluginsFolder()));
  const InstallOutcome outcome = InstallCarried();
  EXPECT_EQ(outcome.result, InstallResult::Installed);
  EXPECT_EQ(ReadTestFile(game_.InstalledPlugin()), CarriedBytes());
  EXPECT_EQ(game_.NamesInPlugins(), test::kPluginName);
}

TEST_F(PluginInstallerTest, InstallingTheSameVersionAgainWritesNothing) {
  ASSERT_EQ(InstallCarried().result, InstallResult::Installed);
  // The file's time is moved a year back so that a rewrite would show as a recent time. Two
  // installs in quick succession could otherwise get times too close to tell apart.
  const auto longAgo =
      std::filesystem::last_write_time(game_.InstalledPlugin()) - std::chrono::hours(24 * 365);
  std::filesystem::last_write_time(game_.InstalledPlugin(), longAgo);

  const InstallOutcome again = InstallCarried();
  EXPECT_EQ(again.result, InstallResult::AlreadyCurrent);
  EXPECT_EQ(again.detail, test::kCarriedVersion);
  EXPECT_EQ(std::filesystem::last_write_time(game_.InstalledPlugin()), longAgo);
  EXPECT_EQ(game_.NamesInPlugins(), test::kPluginName);
}

TEST_F(PluginInstallerTest, AnOlderOneIsUpdatedANewerOneKept) {
  PutInstalled(FakePluginBytes("1.1.7"));
  const InstallOutcome update = InstallCarried();
  EXPECT_EQ(update.result, InstallResult::Updated);
  // For an update the detail is the version that was replaced, not the one now in place.
  EXPECT_EQ(update.detail, "1.1.7");
  EXPECT_EQ(ReadTestFile(game_.InstalledPlugin()), CarriedBytes());

  // This overwrites the 1.2.0 copy the update has just put there, so the second half starts from a
  // version above the carried one.
  PutInstalled(FakePluginBytes("1.3.0"));
  EXPECT_EQ(Inspect(game_.InstalledPlugin(), std::string(test::kCarriedVersion)),
            PluginState::Newer);
  const InstallOutcome newer = InstallCarried();
  EXPECT_EQ(newer.result, InstallResult::NewerKept);
  EXPECT_EQ(newer.detail, "1.3.0");
  EXPECT_EQ(ReadTestFile(game_.InstalledPlugin()), FakePluginBytes("1.3.0"));
  EXPECT_EQ(game_.NamesInPlugins(), test::kPluginName);
}

TEST_F(PluginInstallerTest, AForeignFileIsKeptUnlessItsReplacementIsAsked) {
  const std::string foreign =
      "\x7f"
      "ELF a plugin of someone else";
  PutInstalled(foreign);
  EXPECT_EQ(InstallCarried().result, InstallResult::ForeignFileKept);
  EXPECT_EQ(ReadTestFile(game_.InstalledPlugin()), foreign);

  // Replacing a foreign file counts as Installed, not Updated, and nothing of the old file is kept
  // beside the new one.
  EXPECT_EQ(InstallCarried(true).result, InstallResult::Installed);
  EXPECT_EQ(ReadTestFile(game_.InstalledPlugin()), CarriedBytes());
  EXPECT_EQ(game_.NamesInPlugins(), test::kPluginName);
}

// Root writes into any folder whatever its permissions: a plugins folder whose parent is a
// regular file cannot be made by anyone, so that case holds for every user; the read-only
// folder is tried where permissions count.
TEST_F(PluginInstallerTest, AFolderThatCannotBeWrittenIsTold) {
  const std::filesystem::path platform = game_.PluginsFolder().parent_path();
  // remove takes only an empty folder, which holds here because no install has made plugins inside
  // it yet.
  std::filesystem::remove(platform);
  WriteTestFile(platform, "a file where the platform's folder belongs");
  const InstallOutcome blocked = InstallCarried();
  EXPECT_EQ(blocked.result, InstallResult::FolderNotWritable);
  EXPECT_FALSE(blocked.detail.empty());
#ifndef _WIN32
  if (::geteuid() != 0) {
    std::filesystem::remove(platform);
    std::filesystem::create_directories(game_.PluginsFolder());
    // Read and execute still let the installer and NamesInPlugins look into the folder; only
    // creating a file in it is denied. FakeGameFolder's destructor gives the owner's rights back
    // before it deletes the tree.
    std::filesystem::permissions(game_.PluginsFolder(), std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec);
    const InstallOutcome readOnly = InstallCarried();
    EXPECT_EQ(readOnly.result, InstallResult::FolderNotWritable);
    EXPECT_EQ(readOnly.detail, std::make_error_code(std::errc::permission_denied).message());
    EXPECT_EQ(game_.NamesInPlugins(), "");
  }
#endif
}

TEST_F(PluginInstallerTest, ACarriedFileThatIsNotAPluginFailsAndWritesNothing) {
  // A carried file that is missing is Failed, while one that is there but has no marker is
  // NotAPlugin. Both must be found out before the plugins folder is made, as the last check shows.
  EXPECT_EQ(Install(game_.Root() / "none.so", game_.PluginsFolder()).result, InstallResult::Failed);
  const std::filesystem::path notOurs = game_.Root() / "carried" / "other.so";
  WriteTestFile(notOurs, "no marker");
  EXPECT_EQ(Install(notOurs, game_.PluginsFolder()).result, InstallResult::NotAPlugin);
  EXPECT_FALSE(std::filesystem::exists(game_.PluginsFolder()));
}

// A rename that cannot happen (the name is a folder of files) fails and leaves no temporary.
TEST_F(PluginInstallerTest, AFailedReplacementLeavesNoTemporaryFile) {
  std::filesystem::create_directories(game_.InstalledPlugin() / "inside");
  // A folder under the plugin's name counts as not ours, so without true the install could stop at
  // ForeignFileKept and never try the replacement.
  const InstallOutcome outcome = InstallCarried(true);
  EXPECT_NE(outcome.result, InstallResult::Installed);
  EXPECT_FALSE(outcome.detail.empty());
  EXPECT_EQ(game_.NamesInPlugins(), test::kPluginName);
}

TEST(TemporaryPathTest, IsHiddenBesideTheTargetAndNoLibraryName) {
  const std::filesystem::path target = std::filesystem::path("game") / "plugins" / "x.dll";
  // The same parent keeps the later rename within one folder. The ending after .tmp- changes the
  // extension, so x.dll gets a temporary that is not itself a .dll, and a second call must give
  // another name. The rfind from position 0 tests for a prefix.
  const std::filesystem::path first = TemporaryPathFor(target);
  EXPECT_EQ(first.parent_path(), target.parent_path());
  EXPECT_EQ(first.filename().string().rfind(".x.dll.tmp-", 0), 0u);
  EXPECT_NE(first.extension(), ".dll");
  EXPECT_NE(first, TemporaryPathFor(target));
}

#ifndef _WIN32
// The old file is never written in place: a reader that opened it before the update reads it
// whole, and the name points at a new file (another inode) in one step.
TEST_F(PluginInstallerTest, AReaderOfTheOldFileKeepsItWhole) {
  // The extra 100000 bytes are more than a stream usually buffers, so the reader has to go back to
  // the file after the update. They follow the marker and leave the version at 1.0.0.
  const std::string old = FakePluginBytes("1.0.0") + std::string(100000, 'o');
  PutInstalled(old);
  struct stat before {};
  ASSERT_EQ(::stat(game_.InstalledPlugin().c_str(), &before), 0);
  // The open stream also keeps the old inode in use, so its number cannot be given to the new file
  // and make the comparison below fail by chance.
  std::ifstream reader(game_.InstalledPlugin(), std::ios::binary);

  ASSERT_EQ(InstallCarried().result, InstallResult::Updated);
  struct stat after {};
  ASSERT_EQ(::stat(game_.InstalledPlugin().c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), old);
  EXPECT_EQ(ReadTestFile(game_.InstalledPlugin()), CarriedBytes());
}
#else
// Windows: a file the game holds open cannot be replaced; it is told, and stays whole.
TEST_F(PluginInstallerTest, AFileHeldOpenIsInUseAndStaysWhole) {
  const std::string old = FakePluginBytes("1.0.0");
  PutInstalled(old);
  // The holder must stay open across the install: a standard stream on Windows does not share
  // deletion, so even a reader blocks the replacement.
  std::ifstream holder(game_.InstalledPlugin(), std::ios::binary);
  const InstallOutcome outcome = InstallCarried();
  EXPECT_EQ(outcome.result, InstallResult::FileInUse) << outcome.detail;
  EXPECT_EQ(ReadTestFile(game_.InstalledPlugin()), old);
  EXPECT_EQ(game_.NamesInPlugins(), test::kPluginName);
}
#endif

TEST_F(PluginInstallerTest, RemoveTakesOursOnlyAndKeepsTheFolder) {
  // The plugins folder does not exist yet; removing from there is an outcome of its own and not an
  // error.
  EXPECT_EQ(Remove(game_.InstalledPlugin()).result, InstallResult::NothingToRemove);
  ASSERT_EQ(InstallCarried().result, InstallResult::Installed);
  EXPECT_EQ(Remove(game_.InstalledPlugin()).result, InstallResult::Removed);
  EXPECT_FALSE(std::filesystem::exists(game_.InstalledPlugin()));
  EXPECT_TRUE(std::filesystem::is_directory(game_.PluginsFolder()));

  PutInstalled("someone else's");
  EXPECT_EQ(Remove(game_.InstalledPlugin()).result, InstallResult::ForeignFileKept);
  EXPECT_EQ(ReadTestFile(game_.InstalledPlugin()), "someone else's");
}

TEST_F(PluginInstallerTest, TheRealPluginInstallsAsTheCurrentVersion) {
  const std::filesystem::path real = DASHWATCH_PLUGIN_PATH;
  ASSERT_EQ(Install(real, game_.PluginsFolder()).result, InstallResult::Installed);
  // An install keeps the source file's name, which for the real plugin depends on the platform, so
  // InstalledPlugin() with its fixed name is not used here.
  const std::filesystem::path installed = game_.PluginsFolder() / real.filename();
  EXPECT_EQ(ReadTestFile(installed), ReadTestFile(real));
  EXPECT_EQ(Inspect(installed, DASHWATCH_PROJECT_VERSION), PluginState::SameVersion);
  EXPECT_EQ(Install(real, game_.PluginsFolder()).result, InstallResult::AlreadyCurrent);
}

}  // namespace
}  // namespace dashwatch::plugininstall
