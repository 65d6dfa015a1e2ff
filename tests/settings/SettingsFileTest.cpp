// Loading and saving the settings file: its exact bytes, the write-back at start-up, and
// the failures that must stop the program without harming the file.

#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "settings/IniContent.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFileWriter.h"

namespace dashwatch::settings {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using testing::FileWithLines;
using ::testing::HasSubstr;
using testing::ReadBytes;
using testing::WriteBytes;

// The file a save with the default values and the window at 0,0 writes.
const std::string kDefaultFile = FileWithLines({
    "[IniFile]",
    "Revision=1",
    "",
    "[Window]",
    "Left=0",
    "Top=0",
    "",
    "[Option]",
    "Adress=http://localhost",
    "Port=25555",
    "Bouyomichan=0",
    "BouyomichanPort=50001",
    "SEVolume=100",
    "SEBufferSize=1024000",
    "SpeedOver=1",
    "",
});

// A file edited by hand: no byte-order mark, LF and CR line ends, comments, blank lines,
// blanks around lines and "=", a line before the first section, an unknown section and key.
const std::string kHandEditedFile =
    "; Dashwatch settings\n"
    "stray=line\n"
    "\n"
    "  [ option ]  \n"
    "  adress =  http://192.168.1.20 \r"
    "Extra = kept\r\n"
    "\t\r\n"
    "; SEVolume=10\n"
    "SEVolume = 40\n"
    "[Plugins]\n"
    "name=ダッシュ\n"
    "flag\n"
    "[Window]\n"
    "Top=-40";

// kHandEditedFile as the write-back at start-up leaves it. Absent keys stay absent.
const std::string kHandEditedWrittenBack = FileWithLines({
    "[option]",
    "adress=http://192.168.1.20",
    "Extra=kept",
    "SEVolume=40",
    "",
    "[Plugins]",
    "name=ダッシュ",
    "flag",
    "",
    "[Window]",
    "Top=-40",
    "",
});

SettingsValues ChangedValues() {
  SettingsValues values;
  values.Left = -1920;
  values.Top = 1080;
  values.Adress = "http://192.168.1.20";
  values.Port = "8080";
  values.Bouyomichan = true;
  values.BouyomichanPort = "";
  values.SEVolume = 0;
  values.SpeedOver = false;
  values.SEBufferSize = 131072;
  return values;
}

// ChangedValues() as a save writes them, whatever the file held before.
const std::string kChangedFile = FileWithLines({
    "[IniFile]",
    "Revision=1",
    "",
    "[Window]",
    "Left=-1920",
    "Top=1080",
    "",
    "[Option]",
    "Adress=http://192.168.1.20",
    "Port=8080",
    "Bouyomichan=1",
    "BouyomichanPort=",
    "SEVolume=0",
    "SEBufferSize=131072",
    "SpeedOver=0",
    "",
});

// ChangedValues() set into kHandEditedFile, as a save writes them where the file could not
// be deleted: existing entries keep their places, missing ones go to the end of their
// sections, missing sections to the end of the file; the rest survives.
const std::string kChangedIntoHandEdited = FileWithLines({
    "[option]",
    "Adress=http://192.168.1.20",
    "Extra=kept",
    "SEVolume=0",
    "Port=8080",
    "Bouyomichan=1",
    "BouyomichanPort=",
    "SEBufferSize=131072",
    "SpeedOver=0",
    "",
    "[Plugins]",
    "name=ダッシュ",
    "flag",
    "",
    "[Window]",
    "Top=1080",
    "Left=-1920",
    "",
    "[IniFile]",
    "Revision=1",
    "",
});

// The message names the file and says what failed.
auto NamesFileAnd(const fs::path& path, const char* what) {
  // Messages name the path as the system writes it (backslashes on Windows).
  return AllOf(HasSubstr(fs::path(path).make_preferred().string()), HasSubstr(what));
}

std::string LoadError(const fs::path& path) {
  try {
    LoadSettingsFile(path);
  } catch (const SettingsError& error) {
    return error.what();
  }
  ADD_FAILURE() << "LoadSettingsFile did not fail";
  return {};
}

std::string SaveError(const fs::path& path) {
  try {
    SaveSettingsFile(path, ChangedValues());
  } catch (const SettingsError& error) {
    return error.what();
  }
  ADD_FAILURE() << "SaveSettingsFile did not fail";
  return {};
}

TEST(SettingsFilePath, IsDashwatchIniInTheGivenDirectory) {
  EXPECT_EQ(SettingsFilePath("/opt/dashwatch/bin"), fs::path("/opt/dashwatch/bin/Dashwatch.ini"));
}

TEST(SettingsFile, FirstStartReadsDefaultsLeavesByteOrderMarkAndFirstSaveWritesExampleFile) {
  const testing::ExecutableDirectory dir;

  EXPECT_EQ(LoadSettingsFile(dir.SettingsFile()), SettingsValues{});
  EXPECT_EQ(ReadBytes(dir.SettingsFile()), "\xEF\xBB\xBF");

  SaveSettingsFile(dir.SettingsFile(), SettingsValues{});
  EXPECT_EQ(ReadBytes(dir.SettingsFile()), kDefaultFile);
}

TEST(SettingsFile, WriteBackAtStartNormalisesAndKeepsUnknownEntries) {
  const testing::ExecutableDirectory dir;
  WriteBytes(dir.SettingsFile(), kHandEditedFile);

  LoadSettingsFile(dir.SettingsFile());
  EXPECT_EQ(ReadBytes(dir.SettingsFile()), kHandEditedWrittenBack);
}

TEST(SettingsFile, SaveWritesOnlyTheTenEntriesInSaveOrder) {
  const testing::ExecutableDirectory dir;
  WriteBytes(dir.SettingsFile(),
             kHandEditedFile + "\n[Option]\nPort=1\n[IniFile]\nRevision=7\nOld=1\n");

  SaveSettingsFile(dir.SettingsFile(), ChangedValues());
  EXPECT_EQ(ReadBytes(dir.SettingsFile()), kChangedFile);
}

TEST(SettingsFile, SavedValuesLoadUnchanged) {
  const testing::ExecutableDirectory dir;
  SaveSettingsFile(dir.SettingsFile(), ChangedValues());
  EXPECT_EQ(LoadSettingsFile(dir.SettingsFile()), ChangedValues());
  EXPECT_EQ(ReadBytes(dir.SettingsFile()), kChangedFile);
}

TEST(SettingsFile, TextWithALineBreakIsSavedUpToTheBreakAndLosesNoOtherEntry) {
  const testing::ExecutableDirectory dir;
  SettingsValues pasted = ChangedValues();
  pasted.Adress = "http://192.168.1.20\r\n[Note]\r\nPort=1";
  pasted.BouyomichanPort = "50002\nSEVolume=0";
  SaveSettingsFile(dir.SettingsFile(), pasted);

  SettingsValues expected = pasted;
  expected.Adress = "http://192.168.1.20";
  expected.BouyomichanPort = "50002";
  EXPECT_EQ(LoadSettingsFile(dir.SettingsFile()), expected);
}

// Dashwatch's own choices are written after the ten keys of [Option], each only when it is
// not its default, in a fixed order; read back they give the same values, and saving the
// defaults again leaves the ten keys alone, byte for byte.
TEST(SettingsFile, OwnChoicesAreWrittenLastInOptionOnlyWhenNotDefault) {
  struct Case {
    const char* what;
    void (*choose)(SettingsValues&);
    const char* linesAfterTheTenKeys;
  };
  const Case cases[] = {
      {"language and units",
       [](SettingsValues& v) {
         v.Language = "pt_BR";
         v.Units = UnitSystem::UsCustomary;
       },
       "Language=pt_BR\r\nUnits=imperial\r\n"},
      {"units alone", [](SettingsValues& v) { v.Units = UnitSystem::UsCustomary; },
       "Units=imperial\r\n"},
      {"the system's voice after the units",
       [](SettingsValues& v) {
         v.SystemVoice = true;
         v.Units = UnitSystem::UsCustomary;
       },
       "Units=imperial\r\nSystemVoice=1\r\n"},
      {"co-driver subjects switched off",
       [](SettingsValues& v) {
         v.SystemVoice = true;
         v.RestStop = false;
         v.Deadline = false;
       },
       "SystemVoice=1\r\nRestStop=0\r\nDeadline=0\r\n"},
      {"all three co-driver subjects off",
       [](SettingsValues& v) { v.FuelRange = v.RestStop = v.Deadline = false; },
       "RestStop=0\r\nFuelRange=0\r\nDeadline=0\r\n"},
      {"a game's folder chosen by hand, outside ASCII",
       [](SettingsValues& v) { v.GameFolder = "/mnt/jeux/Euro Truck Simulator 2 \xc3\xa9"; },
       "GameFolder=/mnt/jeux/Euro Truck Simulator 2 \xc3\xa9\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::ExecutableDirectory dir;
    SettingsValues chosen;
    c.choose(chosen);
    SaveSettingsFile(dir.SettingsFile(), chosen);
    EXPECT_EQ(ReadBytes(dir.SettingsFile()),
              std::string(kDefaultFile).insert(kDefaultFile.size() - 2, c.linesAfterTheTenKeys));
    EXPECT_EQ(LoadSettingsFile(dir.SettingsFile()), chosen);

    // Back to the defaults: the ten keys alone, as before.
    SaveSettingsFile(dir.SettingsFile(), SettingsValues{});
    EXPECT_EQ(ReadBytes(dir.SettingsFile()), kDefaultFile);
    EXPECT_EQ(LoadSettingsFile(dir.SettingsFile()), SettingsValues{});
  }
}

// "imperial" keeps meaning US units (mph, miles, US gallons) as it did before British ones
// came; every word other than the two reads as metric.
TEST(SettingsFile, UnitsWordsReadAsTheirSystemAndOthersAsMetric) {
  const std::vector<std::pair<std::string, UnitSystem>> cases = {
      {"Units=imperial", UnitSystem::UsCustomary},
      {"units = imperial", UnitSystem::UsCustomary},
      {"Units=uk", UnitSystem::UkImperial},
      {"Units=metric", UnitSystem::Metric},
      {"Units=Imperial", UnitSystem::Metric},
      {"Units=UK", UnitSystem::Metric},
      {"Units=us", UnitSystem::Metric},
      {"Units=", UnitSystem::Metric},
      {"Language=de", UnitSystem::Metric},
  };
  for (const auto& [line, units] : cases) {
    const testing::ExecutableDirectory dir;
    WriteBytes(dir.SettingsFile(), "[Option]\n" + line + "\n");
    const SettingsValues values = LoadSettingsFile(dir.SettingsFile());
    EXPECT_EQ(values.Units, units) << line;
    EXPECT_EQ(values.Language, line == "Language=de" ? "de" : "") << line;
    // The write-back at start keeps the line as read.
    EXPECT_EQ(
        ReadBytes(dir.SettingsFile()),
        FileWithLines({"[Option]", line == "units = imperial" ? "units=imperial" : line, ""}));
  }
}

// A file from before British units came, with US units chosen, is saved back byte for byte;
// the British choice is written as a word of its own.
TEST(SettingsFile, ImperialFilesAreSavedBackAsTheyWereAndUkHasItsOwnWord) {
  const testing::ExecutableDirectory dir;
  const std::string imperial =
      std::string(kDefaultFile).insert(kDefaultFile.size() - 2, "Units=imperial\r\n");
  WriteBytes(dir.SettingsFile(), imperial);
  SettingsValues values = LoadSettingsFile(dir.SettingsFile());
  EXPECT_EQ(values.Units, UnitSystem::UsCustomary);
  SaveSettingsFile(dir.SettingsFile(), values);
  EXPECT_EQ(ReadBytes(dir.SettingsFile()), imperial);

  values.Units = UnitSystem::UkImperial;
  SaveSettingsFile(dir.SettingsFile(), values);
  EXPECT_EQ(ReadBytes(dir.SettingsFile()),
            std::string(kDefaultFile).insert(kDefaultFile.size() - 2, "Units=uk\r\n"));
  EXPECT_EQ(LoadSettingsFile(dir.SettingsFile()), values);
}

TEST(SettingsFileFailure, BytesThatAreNotUtf8FailTheReadAndLeaveTheFileUntouched) {
  const testing::ExecutableDirectory dir;
  // "テスト" in Shift_JIS, as an editor set to that encoding saves it; the 25th byte (0x83) is the
  // first that.
  const std::string shiftJis = "[Option]\r\nAdress=http://\x83\x65\x83\x58\x83\x67\r\n";
  WriteBytes(dir.SettingsFile(), shiftJis);

  EXPECT_THAT(LoadError(dir.SettingsFile()),
              AllOf(NamesFileAnd(dir.SettingsFile(), "UTF-8"), HasSubstr("(byte 25)"),
                    HasSubstr("Save it as UTF-8, or delete it to start with the defaults")));
  EXPECT_EQ(ReadBytes(dir.SettingsFile()), shiftJis);
}

TEST(SettingsFileFailure, FileThatCannotBeReadFailsTheLoad) {
  const testing::ExecutableDirectory dir;
  fs::create_directory(dir.SettingsFile());  // exists, but holds no bytes to read

  EXPECT_THAT(LoadError(dir.SettingsFile()), NamesFileAnd(dir.SettingsFile(), "Cannot read"));
  EXPECT_TRUE(fs::is_directory(dir.SettingsFile()));
}

TEST(SettingsFileFailure, ReadOnlyFileFailsLoadAndSaveAndStaysWhole) {
  const testing::ExecutableDirectory dir;
  WriteBytes(dir.SettingsFile(), kHandEditedFile);
  const testing::WriteProtection protection(dir.SettingsFile());
  if (!protection.Active()) GTEST_SKIP() << "cannot make a file read-only here";

  EXPECT_THAT(LoadError(dir.SettingsFile()),
              NamesFileAnd(dir.SettingsFile(), "writing is not allowed"));
  EXPECT_THAT(SaveError(dir.SettingsFile()),
              NamesFileAnd(dir.SettingsFile(), "writing is not allowed"));
  EXPECT_EQ(ReadBytes(dir.SettingsFile()), kHandEditedFile);
}

TEST(SettingsFileFailure, DirectoryThatRefusesNewFilesFailsLoadAndSave) {
  const testing::ExecutableDirectory dir;
  const testing::WriteProtection protection(dir.Path());
  if (!protection.Active()) GTEST_SKIP() << "cannot make a directory read-only here";

  EXPECT_THAT(LoadError(dir.SettingsFile()),
              NamesFileAnd(dir.SettingsFile(), "no file can be created in its folder"));
  EXPECT_THAT(SaveError(dir.SettingsFile()),
              NamesFileAnd(dir.SettingsFile(), "no file can be created in its folder"));
  EXPECT_FALSE(fs::exists(dir.SettingsFile()));
}

TEST(SettingsFileFailure, PathThroughAPlainFileFailsLoadAndSave) {
  const testing::ExecutableDirectory dir;
  WriteBytes(dir.Path() / "bin", "not a directory");
  const fs::path path = SettingsFilePath(dir.Path() / "bin");

  EXPECT_THAT(LoadError(path), NamesFileAnd(path, "Cannot write"));
  EXPECT_THAT(SaveError(path), NamesFileAnd(path, "Cannot write"));
  EXPECT_EQ(ReadBytes(dir.Path() / "bin"), "not a directory");
}

TEST(SettingsFileFailure, WriteFailingHalfWayLeavesTheOldFileWhole) {
  if (!testing::FileSizeLimit::Supported()) GTEST_SKIP() << "no file size limit here";
  const testing::ExecutableDirectory dir;
  WriteBytes(dir.SettingsFile(), kHandEditedFile);
  {
    const testing::FileSizeLimit diskFullAfter(100);  // both writes need more
    EXPECT_THAT(LoadError(dir.SettingsFile()),
                NamesFileAnd(dir.SettingsFile(), "the previous file is unchanged"));
    EXPECT_THAT(SaveError(dir.SettingsFile()),
                NamesFileAnd(dir.SettingsFile(), "the previous file is unchanged"));
  }
  EXPECT_EQ(ReadBytes(dir.SettingsFile()), kHandEditedFile);
  // The temporary file went with the failure.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

std::vector<std::string> Entries(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Replacing the file needs a new file in the folder, a rename over the old one and, when
// that fails, the removal of the new one. Each refused in turn, for the write-back at start
// and the save at shutdown: where the file is writable it is written in place (a save then
// keeps what the program does not write, as where its deletion fails), a missing file is
// made where the folder takes new files, and nothing but the settings file is left behind.
TEST(SettingsFileFolders, WriteInPlaceWhereTheFileCannotBeReplacedAndLeaveNothingBehind) {
  using testing::FolderRefusal;
  struct Case {
    const char* name;
    FolderRefusal refusal;
    bool fileBefore;
    const char* error;  // both writes fail with this; otherwise they write the bytes below
    std::string writtenBack;
    std::string saved;
  };
  const std::string byteOrderMark = "\xEF\xBB\xBF";
  const Case cases[] = {
      {"refuses new files", FolderRefusal::NewFiles, true, nullptr, kHandEditedWrittenBack,
       kChangedIntoHandEdited},
      {"refuses new files, no file", FolderRefusal::NewFiles, false,
       "no file can be created in its folder", "", ""},
      {"refuses renames", FolderRefusal::Renames, true, nullptr, kHandEditedWrittenBack,
       kChangedIntoHandEdited},
      {"refuses removals", FolderRefusal::Removals, true, nullptr, kHandEditedWrittenBack,
       kChangedIntoHandEdited},
      {"refuses removals, no file", FolderRefusal::Removals, false, nullptr, byteOrderMark,
       kChangedFile},
      {"file owned by another user", FolderRefusal::ForeignFile, true, nullptr,
       kHandEditedWrittenBack, kChangedIntoHandEdited},
  };
  for (const Case& c : cases) {
    for (const bool save : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (save ? ", save" : ", write-back at start"));
      const testing::ExecutableDirectory dir;
      if (c.fileBefore) WriteBytes(dir.SettingsFile(), kHandEditedFile);
      const testing::FolderBehaviour behaviour(c.refusal, dir.Path());
      if (!behaviour.Active()) {
        std::cout << "[  SKIPPED ] " << c.name << ": " << behaviour.Reason() << "\n";
        continue;
      }

      std::string error;
      try {
        if (save) {
          SaveSettingsFile(dir.SettingsFile(), ChangedValues());
        } else {
          LoadSettingsFile(dir.SettingsFile());
        }
      } catch (const SettingsError& e) {
        error = e.what();
      }
      if (c.error != nullptr) {
        EXPECT_THAT(error, NamesFileAnd(dir.SettingsFile(), c.error));
        EXPECT_TRUE(Entries(dir.Path()).empty());
        continue;
      }
      EXPECT_EQ(error, "");
      EXPECT_EQ(ReadBytes(dir.SettingsFile()), save ? c.saved : c.writtenBack);
      EXPECT_THAT(Entries(dir.Path()), ::testing::ElementsAre("Dashwatch.ini"));
    }
  }
}

// Where the directory refuses a temporary file but the file is writable, the file cannot be
// replaced (nor deleted): it is overwritten in place.
class SettingsFileInPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir_.SettingsFile(), kHandEditedFile);
    protection_.emplace(dir_.Path());
    if (!protection_->Active()) GTEST_SKIP() << "cannot make a directory read-only here";
  }
  void TearDown() override { protection_.reset(); }

  const testing::ExecutableDirectory dir_;
  std::optional<testing::WriteProtection> protection_;
};

TEST_F(SettingsFileInPlace, WriteBackAtStartWritesTheContentAsRead) {
  LoadSettingsFile(dir_.SettingsFile());
  EXPECT_EQ(ReadBytes(dir_.SettingsFile()), kHandEditedWrittenBack);
}

TEST_F(SettingsFileInPlace, SaveSetsTheEntriesIntoTheExistingContent) {
  SaveSettingsFile(dir_.SettingsFile(), ChangedValues());
  // Existing entries keep their places, missing ones go to the end of their sections,
  // missing sections to the end of the file; the rest survives.
  EXPECT_EQ(ReadBytes(dir_.SettingsFile()), kChangedIntoHandEdited);
}

TEST_F(SettingsFileInPlace, WriteFailingHalfWayLeavesTheOldFileWhole) {
  if (!testing::FileSizeLimit::Supported()) GTEST_SKIP() << "no file size limit here";
  // The saved content is longer than the old one; what does not fit is found before an old
  // byte is overwritten.
  {
    const testing::FileSizeLimit diskFullAfter(kHandEditedFile.size() + 10);
    EXPECT_THAT(SaveError(dir_.SettingsFile()),
                NamesFileAnd(dir_.SettingsFile(), "the previous file is unchanged"));
  }
  EXPECT_EQ(ReadBytes(dir_.SettingsFile()), kHandEditedFile);
}

// The in-place write stopped after each of its steps (a kill, a power cut between two calls):
// the file reads as the old or the new settings, never as a mix of both.
TEST(SettingsFileInPlaceSteps, FileReadsAsOldOrNewAfterEveryStep) {
  struct Stopped {};  // thrown where the writer would have been killed
  const auto read = [](const std::string& bytes) {
    std::string_view text = bytes;
    if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
      text.remove_prefix(kUtf8ByteOrderMark.size());
    }
    return IniContent::Parse(text);
  };
  const std::string middle = FileWithLines({"[Option]", "SEVolume=40", "Units=imperial", ""});
  const std::string shorter = FileWithLines({"[Option]", "SEVolume=4", ""});
  const std::string longer =
      FileWithLines({"[Option]", "SEVolume=40", "Units=imperial", "Language=de", ""});
  const std::string sameLength = FileWithLines({"[Option]", "SEVolume=41", "Units=imperial", ""});
  ASSERT_EQ(sameLength.size(), middle.size());
  for (const std::string* next : {&shorter, &longer, &sameLength}) {
    for (int stopAfter = 1;; ++stopAfter) {
      SCOPED_TRACE(*next + " stopped after step " + std::to_string(stopAfter));
      const testing::ExecutableDirectory dir;
      WriteBytes(dir.SettingsFile(), middle);
      int steps = 0;
      bool stopped = false;
      try {
        OverwriteSettingsInPlace(dir.SettingsFile(), *next, [&] {
          if (++steps == stopAfter) throw Stopped{};
        });
      } catch (const Stopped&) {
        stopped = true;
      }
      const IniContent found = read(ReadBytes(dir.SettingsFile()));
      EXPECT_TRUE(found == read(middle) || found == read(*next));
      if (!stopped) {
        EXPECT_EQ(ReadBytes(dir.SettingsFile()), *next) << "the whole write ends exactly";
        break;
      }
    }
  }
}

}  // namespace
}  // namespace dashwatch::settings
