/*
 * Checks how a file is classified against a version, by writing real files into a fresh
 * FakeGameFolder and calling Inspect on them. The table varies the file's bytes. Separate tests
 * cover what bytes alone cannot make: a folder under the plugin's name, a file past the size limit
 * and a file without read permission. The last test reads the plugin built with the project
 * instead of a fake one.
 */
#include "plugininstall/PluginFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FakeGameFolder.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace dashwatch::plugininstall {
namespace {

using test::FakeGameFolder;
using test::FakePluginBytes;
using test::WriteTestFile;

struct InstalledFile {
  std::optional<std::string> bytes;  // nothing: no file
  PluginState state;
};

class InspectTest : public testing::TestWithParam<InstalledFile> {};

TEST_P(InspectTest, TellsWhatIsThereAgainstTheCarriedVersion) {
  FakeGameFolder game;
  std::filesystem::create_directories(game.PluginsFolder());
  if (GetParam().bytes) {
    WriteTestFile(game.InstalledPlugin(), *GetParam().bytes);
  }
  EXPECT_EQ(Inspect(game.InstalledPlugin(), std::string(test::kCarriedVersion)), GetParam().state);
}

// Against 1.2.0, 1.2 is the same because a missing part counts as zero, and 1.10.0 is newer
// because 10 is compared with 2 as a number; as text it would sort lower. An empty file still
// exists, so it is NotOurs and not NotInstalled.
INSTANTIATE_TEST_SUITE_P(
    Table, InspectTest,
    testing::Values(InstalledFile{std::nullopt, PluginState::NotInstalled},
                    InstalledFile{FakePluginBytes("1.2.0"), PluginState::SameVersion},
                    InstalledFile{FakePluginBytes("1.2"), PluginState::SameVersion},
                    InstalledFile{FakePluginBytes("1.1.9"), PluginState::Older},
                    InstalledFile{FakePluginBytes("1.10.0"), PluginState::Newer},
                    InstalledFile{std::string("\x7f"
                                              "ELF someone else's plugin"),
                                  PluginState::NotOurs},
                    InstalledFile{std::string(), PluginState::NotOurs}));

TEST(InspectFileTest, AFolderOrAnOversizedFileOfThatNameIsNotOurs) {
  FakeGameFolder game;
  std::filesystem::create_directories(game.InstalledPlugin());
  EXPECT_EQ(Inspect(game.InstalledPlugin(), "1.2.0"), PluginState::NotOurs);

  // Sparse past the limit, with the marker at its start: refused unread.
  const std::filesystem::path large = game.Root() / "large.so";
  WriteTestFile(large, FakePluginBytes("1.2.0"));
  // Growing the file keeps the marker in place, so only the size can turn the answer. The limit
  // itself is allowed: one byte over is NotOurs, exactly the limit is SameVersion again.
  std::filesystem::resize_file(large, kLargestPluginBytes + 1);
  EXPECT_EQ(Inspect(large, "1.2.0"), PluginState::NotOurs);
  std::filesystem::resize_file(large, kLargestPluginBytes);
  EXPECT_EQ(Inspect(large, "1.2.0"), PluginState::SameVersion);
}

#ifndef _WIN32
// Root reads every file whatever its permissions: there the case cannot be made this way.
TEST(InspectFileTest, AFileThatCannotBeReadIsUnreadable) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root ignores file permissions";
  }
  FakeGameFolder game;
  std::filesystem::create_directories(game.PluginsFolder());
  WriteTestFile(game.InstalledPlugin(), FakePluginBytes("1.2.0"));
  // The fake folder can still be deleted, since removing a file depends on its folder's
  // permissions.
  std::filesystem::permissions(game.InstalledPlugin(), std::filesystem::perms::none);
  EXPECT_EQ(Inspect(game.InstalledPlugin(), "1.2.0"), PluginState::Unreadable);
  const PluginFileReading reading = ReadPluginFile(game.InstalledPlugin());
  EXPECT_EQ(reading.error, std::errc::permission_denied);
}
#endif

// The plugin built here carries its marker once, with the project's version.
TEST(RealPluginTest, CarriesTheProjectVersionOnce) {
  const PluginFileReading reading = ReadPluginFile(DASHWATCH_PLUGIN_PATH);
  ASSERT_EQ(reading.kind, PluginFileReading::Kind::Ours);
  EXPECT_EQ(reading.version, DASHWATCH_PROJECT_VERSION);
  const std::string marker = "DASHWATCH-TELEMETRY-PLUGIN-VERSION:";
  const size_t first = reading.bytes.find(marker);
  // Starting one past the first hit finds only a second copy.
  EXPECT_EQ(reading.bytes.find(marker, first + 1), std::string::npos);
  EXPECT_EQ(MarkedVersionOf(DASHWATCH_PLUGIN_PATH), DASHWATCH_PROJECT_VERSION);
}

}  // namespace
}  // namespace dashwatch::plugininstall
