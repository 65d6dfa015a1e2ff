// Where the settings file lives: beside the executable whenever that works, exactly as a
// portable copy always had it; the user's configuration folder for an installed copy.
#include <filesystem>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "SettingsTestSupport.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLocation.h"

namespace dashwatch::settings {
namespace {

namespace fs = std::filesystem;
using Place = SettingsPlace;

struct PlaceCase {
  bool fileBesideExecutable;
  bool executableDirectoryWritable;
  bool userDirectoryKnown;
  Place expected;
};

// Every combination: the file beside the executable or a folder that takes one keeps the
// settings there; so does a system that names no user folder (the error then says why).
const PlaceCase kPlaceCases[] = {
    {true, true, true, Place::ExecutableDirectory},
    {true, false, true, Place::ExecutableDirectory},
    {false, true, true, Place::ExecutableDirectory},
    {false, false, true, Place::UserDirectory},
    {true, true, false, Place::ExecutableDirectory},
    {true, false, false, Place::ExecutableDirectory},
    {false, true, false, Place::ExecutableDirectory},
    {false, false, false, Place::ExecutableDirectory},
};

TEST(ChooseSettingsPlace, FileOrWritableFolderBesideTheExecutableComesFirst) {
  for (const PlaceCase& c : kPlaceCases) {
    EXPECT_EQ(ChooseSettingsPlace(c.fileBesideExecutable, c.executableDirectoryWritable,
                                  c.userDirectoryKnown),
              c.expected)
        << "file " << c.fileBesideExecutable << ", writable " << c.executableDirectoryWritable
        << ", user folder " << c.userDirectoryKnown;
  }
}

std::vector<fs::path> Entries(const fs::path& directory) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(directory)) entries.push_back(entry.path());
  return entries;
}

// The same rule on real folders: a folder that refuses new files even to the superuser
// (immutable), and a user folder that does not exist yet.
TEST(SettingsDirectory, ChoosesOnRealFoldersAndCreatesTheUserFolderOnlyWhenChosen) {
  const struct {
    bool fileBeside;
    bool protect;
    bool userKnown;
    bool expectUserFolder;
  } cases[] = {
      {true, false, true, false},   // a portable copy that ran before
      {false, false, true, false},  // a portable copy's first start
      {true, true, true, false},    // a settings file the user put beside an installed copy
      {false, true, true, true},    // an installed copy
      {false, true, false, false},  // an installed copy on a system without a user folder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "file " << c.fileBeside << ", protected " << c.protect
                                      << ", user folder " << c.userKnown);
    const testing::ExecutableDirectory executable;
    const QTemporaryDir home;
    const fs::path user = fs::path(home.path().toStdString()) / ".config" / "Dashwatch";
    if (c.fileBeside) testing::WriteBytes(executable.SettingsFile(), "[Option]\r\n");
    const std::vector<fs::path> before = Entries(executable.Path());
    std::optional<testing::WriteProtection> protection;
    if (c.protect) {
      protection.emplace(executable.Path());
      if (!protection->Active()) GTEST_SKIP() << "cannot make a directory read-only here";
    }

    const fs::path chosen = SettingsDirectory(executable.Path(), c.userKnown ? user : fs::path());

    EXPECT_EQ(chosen, c.expectUserFolder ? user : executable.Path());
    EXPECT_EQ(fs::is_directory(user), c.expectUserFolder);
    EXPECT_EQ(Entries(executable.Path()), before) << "the trial file was left behind";
  }
}

TEST(CanCreateFileIn, TriesForRealAndLeavesNothing) {
  const testing::ExecutableDirectory executable;
  EXPECT_TRUE(CanCreateFileIn(executable.Path()));
  EXPECT_TRUE(Entries(executable.Path()).empty());
  EXPECT_FALSE(CanCreateFileIn(executable.Path() / "missing"));
  const testing::WriteProtection protection(executable.Path());
  if (!protection.Active()) GTEST_SKIP() << "cannot make a directory read-only here";
  EXPECT_FALSE(CanCreateFileIn(executable.Path()));
}

// The program's name and no organization level: ~/.config/Dashwatch, following
// XDG_CONFIG_HOME as every desktop program does; on Windows %APPDATA%\Dashwatch, the roaming
// folder (Qt's configuration locations there are the local one).
TEST(UserSettingsDirectory, IsTheProgramsFolderInTheUsersConfigurationFolder) {
  QCoreApplication::setApplicationName(QStringLiteral("Dashwatch"));
#ifdef _WIN32
  const fs::path expected =
      fs::path(qEnvironmentVariable("APPDATA").toStdU16String()) / "Dashwatch";
  const fs::path folder = UserSettingsDirectory();
#else
  const QTemporaryDir config;
  const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  const fs::path expected = fs::path(config.path().toStdString()) / "Dashwatch";
  const fs::path folder = UserSettingsDirectory();
  if (previous.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", previous);
  }
#endif
  EXPECT_EQ(folder.lexically_normal(), expected.lexically_normal());
}

}  // namespace
}  // namespace dashwatch::settings
