// dashwatch-probe as a user runs it, against the real simulator on loopback.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SimHarness.h"

namespace dashwatch::tools_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

RunResult Probe(int port, std::vector<std::string> options = {}) {
  options.insert(options.begin(),
                 {"--address", "http://127.0.0.1", "--port", std::to_string(port)});
  return RunProgram(DASHWATCH_PROBE_PATH, options);
}

// A loopback port that nothing listens on: bound for a moment to learn a free number.
int ClosedPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return ntohs(address.sin_port);
}

TEST(Probe, PrintsEachCyclesReadoutsFromTheSimulator) {
  const RunningSim sim = StartSim();
  const RunResult result = Probe(sim.port, {"--cycles", "3"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  for (const char* cycle : {"cycle 1: ", "cycle 2: ", "cycle 3: "}) {
    EXPECT_THAT(result.out, HasSubstr(cycle));
  }
  for (const char* label : {"status=\"Server Connected\"", "speed=\"", "limit=\"", "cruise=\"",
                            "gear=\"", "rpm=\"", "fuel=\"", "odometer=\""}) {
    EXPECT_THAT(result.out, HasSubstr(label));
  }
}

// The worked example of the telemetry readouts, end to end through HTTP.
TEST(Probe, ShowsTheDashboardsExactTexts) {
  const TempDir dir;
  const std::string file = dir.Write(
      "example.jsonl",
      R"({"truck":{"speed":87.6543,"cruiseControlSpeed":80.0,"odometer":123456.78,)"
      R"("displayedGear":11,"engineRpm":1432.9,"fuel":432.6,"fuelCapacity":1400.0,)"
      R"("placement":{"x":-31234.5,"y":56.125,"z":-12345.25}},"navigation":{"speedLimit":90.0}})"
      "\n");
  const RunningSim sim = StartSim({"--replay", file});
  const RunResult result = Probe(sim.port);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "cycle 1: status=\"Server Connected\" speed=\" 87\" limit=\" 90\" cruise=\" 80\" "
            "gear=\"11\" rpm=\"1432 rpm\" fuel=\"  432 /  1400\" odometer=\"123456.8\"\n"
            "cycle 1: game=\"Driving\" rest=\"\" range=\"\" slack=\"\"\n");
}

// The co-driver's line: the game's state, the rest stop, the range and the slack.
TEST(Probe, PrintsTheCoDriversPanelsAfterTheReadouts) {
  const TempDir dir;
  const std::string readouts =
      R"("speed":50.0,"cruiseControlSpeed":0.0,"odometer":1.0,"displayedGear":5,)"
      R"("engineRpm":1200.0,"fuelCapacity":400.0,"placement":{"x":0,"y":0,"z":0})";
  const std::string file = dir.Write(
      "trip.jsonl",
      R"({"game":{"connected":true,"paused":false,"nextRestStopTime":"0001-01-01T08:59:00Z"},)"
      R"("truck":{"fuel":60.0,"fuelAverageConsumption":0.5,)" +
          readouts +
          R"(},"job":{"remainingTime":"0001-01-01T01:00:00Z"},)"
          R"("navigation":{"speedLimit":60,"estimatedTime":"0001-01-01T01:20:00Z",)"
          R"("estimatedDistance":180000}})"
          "\n"
          R"({"game":{"connected":false},"truck":{"fuel":0,)" +
          readouts + R"(},"navigation":{"speedLimit":0}})" + "\n");
  const RunningSim sim = StartSim({"--replay", file});
  const RunResult result = Probe(sim.port, {"--cycles", "2"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("cycle 1: game=\"Driving\" rest=\"8:59\" range=\"!120\" "
                                    "slack=\"Delivery late by 20 min\"\n"));
  EXPECT_THAT(result.out, HasSubstr("cycle 2: game=\"Offline\" rest=\"\" range=\"\" slack=\"\"\n"));
}

struct FailureCase {
  std::vector<std::string> simOptions;
  const char* reason;
};

TEST(Probe, SaysWhyACycleGotNoDocument) {
  const FailureCase cases[] = {
      {{"--status", "404"}, "cycle 1: Server not found (HTTP status 404)"},
      {{"--status", "500"}, "cycle 1: Server not found (HTTP status 500)"},
      {{"--redirect"}, "cycle 1: Server not found (HTTP status 302)"},
      {{"--empty"}, "cycle 1: Server not found (no body"},
      {{"--not-json"}, "cycle 1: Server Connected, but the answer is not a JSON object"},
      // Longer than the fetch's time limit.
      {{"--delay", "10000"}, "cycle 1: Server not found (timed out after 2 s)"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.simOptions));
    const RunningSim sim = StartSim(c.simOptions);
    const RunResult result = Probe(sim.port);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.out, HasSubstr(c.reason));
  }
}

TEST(Probe, ReportsARefusedConnection) {
  const RunResult result = Probe(ClosedPort(), {"--cycles", "2"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.out, HasSubstr("cycle 1: Server not found (connection refused)"));
  EXPECT_THAT(result.out, HasSubstr("cycle 2: Server not found (connection refused)"));
}

TEST(Probe, OneCycleWithoutADocumentFailsTheRun) {
  const TempDir dir;
  const std::string file =
      dir.Write("mixed.jsonl", R"({"truck":{"speed":12,"cruiseControlSpeed":0,)"
                               R"("odometer":1,"displayedGear":1,"engineRpm":900,)"
                               R"("fuel":10,"fuelCapacity":100,"placement":)"
                               R"({"x":0,"y":0,"z":0}},"navigation":{"speedLimit":0}})"
                               "\nnull\n");
  const RunningSim sim = StartSim({"--replay", file});
  const RunResult result = Probe(sim.port, {"--cycles", "2"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.out, HasSubstr("cycle 1: status=\"Server Connected\" speed=\" 12\""));
  EXPECT_THAT(result.out, HasSubstr("cycle 2: Server Connected, but the answer is not"));
}

TEST(Probe, AConversionErrorIsPrintedAndEndsTheRun) {
  const TempDir dir;
  const std::string file = dir.Write("string.jsonl", R"({"truck":{"speed":"87"}})");
  const RunningSim sim = StartSim({"--replay", file});
  const RunResult result = Probe(sim.port, {"--cycles", "3"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.out, HasSubstr("cycle 1: status=\"Server Connected\" error: "
                                    "'\"87\"' is not a floating-point number"));
  EXPECT_THAT(result.out, Not(HasSubstr("cycle 2")));
}

TEST(Probe, BadCommandLinesExitWith2) {
  const std::vector<std::string> bad[] = {
      {"--cycles", "0"}, {"--cycles", "two"}, {"--cycles"}, {"--port"}, {"--verbose"}, {"extra"},
  };
  for (const auto& arguments : bad) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const RunResult result = RunProgram(DASHWATCH_PROBE_PATH, arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("dashwatch-probe: "));
    EXPECT_EQ(result.out, "");
  }
}

TEST(Probe, HelpNamesTheDashboardsDefaults) {
  const RunResult result = RunProgram(DASHWATCH_PROBE_PATH, {"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(result.out, HasSubstr("\"http://localhost\""));
  EXPECT_THAT(result.out, HasSubstr("\"25555\""));
}

}  // namespace
}  // namespace dashwatch::tools_test
