#include "games/KeyValues.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dashwatch::games {
namespace {

using namespace std::string_literals;
using Path = std::vector<std::string>;

// The value at a path, or "<none>" when it is missing or a block.
std::string ValueAtPath(const KeyValues& root, const Path& path) {
  const KeyValues* entry = &root;
  for (const std::string& step : path) {
    entry = entry->Child(step);
    if (entry == nullptr) return "<none>";
  }
  return entry->isBlock ? "<none>" : entry->value;
}

struct ParseCase {
  const char* what;
  std::string text;
  bool complete;
  std::vector<std::pair<Path, std::string>> values;
};

// Shaped as Steam writes its files: tabs between key and value, the newer libraryfolders.vdf
// with a block per library, the older with the folders as values, an app manifest.
const std::string kNewLibraryFolders =
    "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/user/.local/share/Steam\"\n"
    "\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"4611686018427387904\"\n"
    "\t\t\"totalsize\"\t\t\"0\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1024\"\n"
    "\t\t\t\"227300\"\t\t\"9000000\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n"
    "\t\t\"path\"\t\t\"D:\\\\SteamLibrary\"\n\t\t\"label\"\t\t\"Games\"\n\t}\n}\n";
const std::string kOldLibraryFolders =
    "\xEF\xBB\xBF\"LibraryFolders\"\r\n{\r\n\t\"TimeNextStatsReport\"\t\t\"1672531200\"\r\n"
    "\t\"ContentStatsID\"\t\t\"-4223372036854775808\"\r\n"
    "\t\"1\"\t\t\"D:\\\\SteamLibrary\"\r\n\t\"2\"\t\t\"E:\\\\Games\\\\Steam\"\r\n}\r\n";
const std::string kAppManifest =
    "\"AppState\"\n{\n\t\"appid\"\t\t\"227300\"\n\t\"Universe\"\t\t\"1\"\n"
    "\t\"name\"\t\t\"Euro Truck Simulator 2\"\n\t\"StateFlags\"\t\t\"4\"\n"
    "\t\"installdir\"\t\t\"Euro Truck Simulator 2\"\n\t\"UserConfig\"\n\t{\n"
    "\t\t\"language\"\t\t\"english\"\n\t}\n\t\"InstalledDepots\"\n\t{\n\t\t\"227301\"\n\t\t{\n"
    "\t\t\t\"manifest\"\t\t\"123456789\"\n\t\t}\n\t}\n}\n";

const ParseCase kParseCases[] = {
    {"the newer libraryfolders.vdf, keys in any case",
     kNewLibraryFolders,
     true,
     {{{"libraryfolders", "0", "path"}, "/home/user/.local/share/Steam"},
      {{"LibraryFolders", "1", "PATH"}, "D:\\SteamLibrary"},
      {{"libraryfolders", "0", "label"}, ""},
      {{"libraryfolders", "0", "apps", "227300"}, "9000000"},
      {{"libraryfolders", "0", "apps"}, "<none>"},
      {{"libraryfolders", "2", "path"}, "<none>"}}},
    {"the older libraryfolders.vdf with a byte-order mark and CRLF",
     kOldLibraryFolders,
     true,
     {{{"LibraryFolders", "TimeNextStatsReport"}, "1672531200"},
      {{"LibraryFolders", "1"}, "D:\\SteamLibrary"},
      {{"LibraryFolders", "2"}, "E:\\Games\\Steam"}}},
    {"an app manifest",
     kAppManifest,
     true,
     {{{"AppState", "installdir"}, "Euro Truck Simulator 2"},
      {{"AppState", "UserConfig", "language"}, "english"},
      {{"AppState", "InstalledDepots", "227301", "manifest"}, "123456789"}}},
    {"escapes; an unknown one stays as written",
     R"("e" { "quote" "a\"b" "backslash" "a\\b" "tab" "a\tb" "line" "a\nb" "other" "a\qb" })",
     true,
     {{{"e", "quote"}, "a\"b"},
      {{"e", "backslash"}, "a\\b"},
      {{"e", "tab"}, "a\tb"},
      {{"e", "line"}, "a\nb"},
      {{"e", "other"}, "a\\qb"}}},
    {"comments, unquoted tokens, braces inside quotes",
     "// made by hand\nAppState // the state\n{\n  appid 270880\n  installdir \"{American} "
     "Truck Simulator\" // where\n  name\"ATS\"\n}",
     true,
     {{{"AppState", "appid"}, "270880"},
      {{"AppState", "installdir"}, "{American} Truck Simulator"},
      {{"AppState", "name"}, "ATS"}}},
    {"of duplicate keys the first wins, whatever the case",
     R"("AppState" { "installdir" "first" "InstallDir" "second" } "AppState" { "x" "y" })",
     true,
     {{{"AppState", "installdir"}, "first"}, {{"AppState", "x"}, "<none>"}}},
    {"nothing at all", "", true, {}},
    {"a byte-order mark only", "\xEF\xBB\xBF", true, {}},
    // Malformed: what came before the fault stays readable.
    {"an unclosed brace",
     "\"AppState\"\n{\n\t\"installdir\"\t\t\"Euro Truck Simulator 2\"\n",
     false,
     {{{"AppState", "installdir"}, "Euro Truck Simulator 2"}}},
    {"a lone quote", "\"", false, {}},
    {"an unclosed quote after an entry",
     R"("a" { "b" "c" "d" "e\)",
     false,
     {{{"a", "b"}, "c"}, {{"a", "d"}, "<none>"}}},
    {"a key without value", R"("a" { "b" "c" } "last")", false, {{{"a", "b"}, "c"}}},
    {"a key before a closing brace", R"("a" { "b" })", false, {}},
    {"a stray closing brace", R"("a" "b" } "c" "d")", false, {{{"a"}, "b"}, {{"c"}, "<none>"}}},
    {"an opening brace without key", "{ \"a\" \"b\" }", false, {{{"a"}, "<none>"}}},
    {"bytes that are no text",
     "\"a\0b\" \"\xff\xfe\" \"c\""s,
     false,
     {{{std::string("a\0b", 3)}, "\xff\xfe"}}},
};

class KeyValuesParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(KeyValuesParseTest, ReadsWhatTheTextHolds) {
  const ParseCase& parseCase = GetParam();
  SCOPED_TRACE(parseCase.what);
  const KeyValuesParse parse = ParseKeyValues(parseCase.text);
  EXPECT_EQ(parse.complete, parseCase.complete);
  for (const auto& [path, value] : parseCase.values) {
    EXPECT_EQ(ValueAtPath(parse.root, path), value) << "at " << testing::PrintToString(path);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, KeyValuesParseTest, testing::ValuesIn(kParseCases));

std::string Nested(int depth, bool closed) {
  std::string text;
  for (int level = 0; level < depth; ++level) text += "\"k\" { ";
  text += "\"leaf\" \"here\" ";
  if (closed) {
    for (int level = 0; level < depth; ++level) text += "} ";
  }
  return text;
}

int DepthOf(const KeyValues& root) {
  int depth = 0;
  for (const KeyValues* entry = &root; (entry = entry->Child("k")) != nullptr;) ++depth;
  return depth;
}

TEST(KeyValuesDepthTest, NestsToTheBoundAndStopsBeyondIt) {
  const KeyValuesParse atBound = ParseKeyValues(Nested(kMaxKeyValuesDepth, true));
  EXPECT_TRUE(atBound.complete);
  EXPECT_EQ(DepthOf(atBound.root), kMaxKeyValuesDepth);

  const KeyValuesParse beyond = ParseKeyValues(Nested(kMaxKeyValuesDepth + 1, true));
  EXPECT_FALSE(beyond.complete);
  EXPECT_EQ(DepthOf(beyond.root), kMaxKeyValuesDepth);
}

// A file nested far deeper than any stack allows, and left open, parses and is freed.
TEST(KeyValuesDepthTest, SurvivesAHundredThousandOpenBlocks) {
  const KeyValuesParse deep = ParseKeyValues(Nested(100000, false));
  EXPECT_FALSE(deep.complete);
  EXPECT_EQ(DepthOf(deep.root), kMaxKeyValuesDepth);
  EXPECT_FALSE(ParseKeyValues(std::string(100000, '{')).complete);
}

TEST(KeyValuesLookupTest, FindsBlocksAndValuesByPath) {
  const KeyValuesParse parse = ParseKeyValues(kAppManifest);
  const KeyValues* depots = parse.root.Find({"appstate", "installeddepots"});
  ASSERT_NE(depots, nullptr);
  EXPECT_TRUE(depots->isBlock);
  EXPECT_EQ(parse.root.ValueAt({"AppState", "appid"}), "227300");
  EXPECT_EQ(parse.root.ValueAt({"AppState", "UserConfig"}), std::nullopt);
  EXPECT_EQ(parse.root.ValueAt({"AppState", "missing", "deeper"}), std::nullopt);
  EXPECT_EQ(parse.root.Find({}), &parse.root);
}

}  // namespace
}  // namespace dashwatch::games
