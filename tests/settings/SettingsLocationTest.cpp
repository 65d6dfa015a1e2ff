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
  bool installedCopy;
  bool fileBesideExecutable;
  bool executableDirectoryWritable;
  bool userDirectoryKnown;
  Place expected;
};

// Every combination. An installed copy always uses the user's folder, whatever its own
// folder holds or allows; any other copy keeps the file beside it, or a folder that takes
// one; a system that names no user folder keeps the settings beside the executable (the
// error then says why).
const PlaceCase kPlaceCases[] = {
    {false, true, true, true, Place::ExecutableDirectory},
    {false, true, false, true, Place::ExecutableDirectory},
    {false, false, true, true, Place::ExecutableDirectory},
    {false, false, false, true, Place::UserDirectory},
    {true, true, true, true, Place::UserDirectory},
    {true, true, false, true, Place::UserDirectory},
    {true, false, true, true, Place::UserDirectory},
    {true, false, false, true, Place::UserDirectory},
    {false, true, true, false, Place::ExecutableDirectory},
    {false, true, false, false, Place::ExecutableDirectory},
    {false, false, true, false, Place::ExecutableDirectory},
    {false, false, false, false, Place::ExecutableDirectory},
    {true, true, true, false, Place::ExecutableDirectory},
    {true, false, false, false, Place::ExecutableDirectory},
};

TEST(ChooseSettingsPlace, InstalledCopyUsesTheUserFolderOthersTheFolderBesideThem) {
  for (const PlaceCase& c : kPlaceCases) {
    EXPECT_EQ(ChooseSettingsPlace(c.installedCopy, c.fileBesideExecutable,
                                  c.executableDirectoryWritable, c.userDirectoryKnown),
              c.expected)
        << "installed " << c.installedCopy << ", file " << c.fileBesideExecutable << ", writable "
        << c.executableDirectoryWritable << ", user folder " << c.userDirectoryKnown;
  }
}

std::vector<fs::path> Entries(const fs::path& directory) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(directory)) entries.push_back(entry.path());
  return entries;
}

// The same rule on real folders: the package's marker, a folder that refuses new files even
// to the superuser (immutable), and a user folder that does not exist yet.
TEST(SettingsDirectory, ChoosesOnRealFoldersAndCreatesTheUserFolderOnlyWhenChosen) {
  const struct {
    bool marked;
    bool fileBeside;
    bool protect;
    bool userKnown;
    bool expectUserFolder;
  } cases[] = {
      {false, true, false, true, false},   // a portable copy that ran before
      {false, false, false, true, false},  // a portable copy's first start
      {false, true, true, true, false},    // a file the user put beside a copy of their own
      {false, false, true, true, true},    // an unmarked copy in a folder it cannot write
      {false, false, true, false, false},  // the same on a system without a user folder
      {true, false, true, true, true},     // an installed copy
      {true, false, false, true, true},    // an installed copy run with the rights to write
      {true, true, false, true, true},     // ... which left a file there once
      {true, true, true, true, true},      // ... that it can no longer write
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "marked " << c.marked << ", file " << c.fileBeside << ", protected "
                 << c.protect << ", user folder " << c.userKnown);
    const testing::ExecutableDirectory executable;
    const QTemporaryDir home;
    const fs::path user = fs::path(home.path().toStdString()) / ".config" / "Dashwatch";
    if (c.marked) {
      fs::create_directories(InstalledMarkerPath(executable.Path()).parent_path());
      testing::WriteBytes(InstalledMarkerPath(executable.Path()), "installed\n");
    }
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
  {
    // A folder that keeps every file made in it would keep a trial file for good.
    const testing::FolderBehaviour appendOnly(testing::FolderRefusal::Removals, executable.Path());
    if (appendOnly.Active()) {
      EXPECT_FALSE(CanCreateFileIn(executable.Path()));
      EXPECT_TRUE(Entries(executable.Path()).empty());
    }
  }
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
