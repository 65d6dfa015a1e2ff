// The host's command line and the commands on its standard input.
#include <gtest/gtest.h>

#include "HostCommand.h"
#include "HostOptions.h"
#include "sdk/TelemetrySdk.h"

namespace dashwatch::gamehost {
namespace {

TEST(HostOptions, DefaultsAreTheGamesOwn) {
  const auto parsed = ParseHostOptions({"plugin.so"});
  ASSERT_EQ(parsed.error, "");
  const HostOptions& o = parsed.options;
  EXPECT_EQ(o.pluginPath, "plugin.so");
  EXPECT_EQ(o.gameId, "eut2");
  EXPECT_EQ(o.gameName, "Euro Truck Simulator 2");
  EXPECT_EQ(o.gameVersion, sdk::MakeVersion(1, 18));
  EXPECT_EQ(o.newestApi, sdk::kApi101);
  EXPECT_EQ(o.fps, 60);
  EXPECT_FALSE(o.paused || o.noJob || o.frozen || o.timing || o.frames);
  EXPECT_EQ(o.atSeconds, 0.0);
}

TEST(HostOptions, ReadEveryOption) {
  const auto parsed =
      ParseHostOptions({"--game", "ats", "--api=1.00", "--fps", "144", "--paused", "--no-job",
                        "--at", "110.5", "--frozen", "--frames", "600", "--timing", "p.dll"});
  ASSERT_EQ(parsed.error, "");
  const HostOptions& o = parsed.options;
  EXPECT_EQ(o.gameId, "ats");
  EXPECT_EQ(o.gameName, "American Truck Simulator");
  EXPECT_EQ(o.gameVersion, sdk::MakeVersion(1, 5));  // ATS's own default
  EXPECT_EQ(o.newestApi, sdk::kApi100);
  EXPECT_EQ(o.fps, 144);
  EXPECT_TRUE(o.paused && o.noJob && o.frozen && o.timing);
  EXPECT_EQ(o.atSeconds, 110.5);
  EXPECT_EQ(o.frames, 600u);
  EXPECT_EQ(ParseHostOptions({"p", "--game-version", "1.7"}).options.gameVersion,
            sdk::MakeVersion(1, 7));
  EXPECT_EQ(ParseHostOptions({"p", "--game", "ets2"}).options.gameId, "eut2");
  EXPECT_EQ(VersionText(sdk::MakeVersion(1, 7)), "1.07");
  EXPECT_EQ(VersionText(sdk::MakeVersion(1, 18)), "1.18");
}

TEST(HostOptions, RefuseWhatTheyCannotUse) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{}, "no plugin given"},
      {{"a.so", "b.so"}, "one plugin only"},
      {{"p", "--game", "gta"}, "--game takes eut2 (or ets2) or ats"},
      {{"p", "--api", "1.02"}, "--api takes 1.01 or 1.00"},
      {{"p", "--game-version", "1"}, "--game-version takes MAJOR.MINOR"},
      {{"p", "--game-version", "1.70000"}, "--game-version takes MAJOR.MINOR"},
      {{"p", "--fps", "0"}, "--fps takes a whole number from 1 to 1000"},
      {{"p", "--fps", "60.5"}, "--fps takes a whole number"},
      {{"p", "--at", "-1"}, "--at takes seconds"},
      {{"p", "--at", "inf"}, "--at takes seconds"},
      {{"p", "--at", "2e9"}, "--at takes seconds of the drive (0 to 1000000000)"},
      {{"p", "--at", "1,5"}, "--at takes seconds"},
      {{"p", "--frames", "-3"}, "--frames takes a whole number"},
      {{"p", "--frames"}, "--frames needs a value"},
      {{"p", "--warp"}, "unknown option '--warp'"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseHostOptions(c.arguments);
    EXPECT_NE(parsed.error.find(c.error), std::string::npos)
        << (c.arguments.empty() ? "" : c.arguments.back()) << ": " << parsed.error;
  }
  EXPECT_EQ(ParseHostOptions({"--help"}).error, "");
}

TEST(HostCommandLines, ReadEachCommand) {
  using Kind = HostCommand::Kind;
  struct Case {
    std::string line;
    Kind kind;
    std::string text;
    double seconds;
  };
  const Case cases[] = {
      {"pause", Kind::kPause, "", 0},
      {"start\r", Kind::kStart, "", 0},
      {"deliver", Kind::kDeliver, "", 0},
      {"cancel", Kind::kCancel, "", 0},
      {"job", Kind::kJob, "", 0},
      {"city source Köln am Rhein", Kind::kSourceCity, "Köln am Rhein", 0},
      {"city destination  Łódź", Kind::kDestinationCity, " Łódź", 0},
      {"at 60.25", Kind::kAt, "", 60.25},
      {"reinit", Kind::kReinit, "", 0},
      {"reload", Kind::kReload, "", 0},
      {"timing", Kind::kTiming, "", 0},
      {"quit", Kind::kQuit, "", 0},
      {"", Kind::kEmpty, "", 0},
      {"   ", Kind::kEmpty, "", 0},
      {"warp", Kind::kInvalid, "unknown command 'warp'", 0},
      {"pause now", Kind::kInvalid, "pause takes nothing after it", 0},
      {"at", Kind::kInvalid, "at takes seconds of the drive (0 to 1000000000)", 0},
      {"at 1e10", Kind::kInvalid, "at takes seconds of the drive (0 to 1000000000)", 0},
      {"at nan", Kind::kInvalid, "at takes seconds of the drive (0 to 1000000000)", 0},
      {"city north Bonn", Kind::kInvalid, "city takes source or destination, then the city", 0},
      {"city source", Kind::kInvalid, "city needs a name", 0},
      {"city source ", Kind::kInvalid, "city needs a name", 0},
      {"city source " + std::string(kMaxCommandLength, 'x'), Kind::kInvalid, "line too long", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    const HostCommand command = ParseHostCommand(c.line);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.text, c.text);
    EXPECT_EQ(command.seconds, c.seconds);
  }
}

}  // namespace
}  // namespace dashwatch::gamehost
