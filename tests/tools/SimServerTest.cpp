// dashwatch-sim as a user starts it: a child process answering HTTP on loopback.
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <simdjson.h>

#include "DashboardMembers.h"
#include "SimHarness.h"

namespace dashwatch::tools_test {
namespace {

using ::testing::HasSubstr;

constexpr const char* kPath = "/api/ets2/telemetry";
constexpr auto kGenerous = std::chrono::seconds(30);

httplib::Result Get(const RunningSim& sim, const std::string& path = kPath) {
  httplib::Client client("127.0.0.1", sim.port);
  client.set_read_timeout(30, 0);
  return client.Get(path.c_str());
}

bool IsJson(const std::string& body) {
  simdjson::dom::parser parser;
  return parser.parse(body).error() == simdjson::SUCCESS;
}

TEST(SimServer, ServesTheScriptedDriveAsJson) {
  const RunningSim sim = StartSim();
  for (int request = 0; request < 2; ++request) {
    const auto answer = Get(sim);
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    EXPECT_THAT(answer->get_header_value("Content-Type"), HasSubstr("application/json"));
    EXPECT_NO_THROW(ReadDashboardMembers(answer->body));
  }
  const auto elsewhere = Get(sim, "/api/other");
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(elsewhere->status, 404);
  // The count that soak runs read to see that a dashboard still polls.
  const auto count = Get(sim, "/sim/requests");
  ASSERT_TRUE(count);
  EXPECT_EQ(count->body, "2\n");
}

TEST(SimServer, ReplayServesTheLinesInTurnAndStartsOver) {
  const TempDir dir;
  const std::string file =
      dir.Write("drive.jsonl", "{\"n\":1}\r\n\n   \n{\"n\":2}\nnot json, served as it is\n");
  const RunningSim sim = StartSim({"--replay", file});
  const std::vector<std::string> expected{"{\"n\":1}", "{\"n\":2}", "not json, served as it is",
                                          "{\"n\":1}", "{\"n\":2}"};
  for (const std::string& body : expected) {
    const auto answer = Get(sim);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, body);
  }
}

enum class Body { Document, Empty, NotJson };
struct FaultCase {
  std::vector<std::string> options;
  int status;
  Body body;
};

TEST(SimServer, FaultModesAnswerAsAsked) {
  const FaultCase cases[] = {
      {{"--status", "500"}, 500, Body::Document}, {{"--status", "404"}, 404, Body::Document},
      {{"--status", "204"}, 204, Body::Empty},    {{"--empty"}, 200, Body::Empty},
      {{"--not-json"}, 200, Body::NotJson},       {{"--status=503", "--empty"}, 503, Body::Empty},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    const RunningSim sim = StartSim(c.options);
    const auto answer = Get(sim);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status);
    switch (c.body) {
      case Body::Document:
        EXPECT_NO_THROW(ReadDashboardMembers(answer->body));
        break;
      case Body::Empty:
        EXPECT_EQ(answer->body, "");
        break;
      case Body::NotJson:
        EXPECT_FALSE(answer->body.empty());
        EXPECT_FALSE(IsJson(answer->body));
        break;
    }
  }
}

TEST(SimServer, RedirectPointsToAPlaceThatServesTheDocument) {
  const RunningSim sim = StartSim({"--redirect"});
  const auto answer = Get(sim);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 302);
  const std::string location = answer->get_header_value("Location");
  EXPECT_EQ(location, "/api/ets2/telemetry/moved");
  const auto moved = Get(sim, location);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->status, 200);
  EXPECT_NO_THROW(ReadDashboardMembers(moved->body));
}

TEST(SimServer, DelayWaitsBeforeAnswering) {
  const RunningSim sim = StartSim({"--delay", "400"});
  const auto start = std::chrono::steady_clock::now();
  const auto answer = Get(sim);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
}

TEST(SimServer, StopsCleanlyOnInterruptOrTerminate) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    RunningSim sim = StartSim({"--delay", "100000"});
    // A request held up by the delay must not keep the simulator from stopping.
    std::thread waiting([&] { Get(sim); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sim.process->Signal(signal);
    EXPECT_EQ(sim.process->Wait(kGenerous), 0) << sim.process->Stderr();
    waiting.join();
  }
}

TEST(SimServer, BadCommandLinesAndReplayFilesExitWith2) {
  const TempDir dir;
  const std::string blank = dir.Write("blank.jsonl", "\n  \n");
  const std::vector<std::string> bad[] = {
      {"--port", "70000"},       {"--frobnicate"},
      {"--empty", "--not-json"}, {"--replay", dir.PathOf("missing.jsonl")},
      {"--replay", blank},
  };
  for (const auto& arguments : bad) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const RunResult result = RunProgram(DASHWATCH_SIM_PATH, arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("dashwatch-sim: "));
    EXPECT_EQ(result.out, "");
  }
}

// Paused, nothing moves: a second later the game's clock, the speed, the engine, the limit
// and every other member are what they were.
TEST(SimServer, PausedServesTheSameFrozenDocumentASecondLater) {
  const RunningSim sim = StartSim({"--paused"});
  const auto first = Get(sim);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const auto second = Get(sim);
  ASSERT_TRUE(first && second);
  EXPECT_THAT(first->body, HasSubstr(R"("paused":true)"));
  EXPECT_EQ(second->body, first->body);
}

// Either server, plain or chaotic, says why it cannot listen and what to do.
TEST(SimServer, APortInUseIsToldAsSuchAndExitsWith1) {
  const RunningSim first = StartSim();
  const std::string port = std::to_string(first.port);
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, std::vector<std::string>{"--chaos", "7"}}) {
    std::vector<std::string> arguments{"--port", port};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const RunResult second = RunProgram(DASHWATCH_SIM_PATH, arguments, kGenerous);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_THAT(second.err, HasSubstr("cannot listen on 127.0.0.1 port " + port + ": port " + port +
                                      " is in use"));
    EXPECT_THAT(second.err, HasSubstr("--port N"));
  }
}

// Reasons other than a port in use are told as what they are.
TEST(SimServer, AnAddressThatIsNotThisMachinesIsToldSo) {
  const RunResult result =
      RunProgram(DASHWATCH_SIM_PATH, {"--address", "192.0.2.1", "--port", "0"}, kGenerous);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, HasSubstr("not one of this machine's"));
}

TEST(SimServer, HelpExplainsEveryOption) {
  const RunResult result = RunProgram(DASHWATCH_SIM_PATH, {"--help"});
  EXPECT_EQ(result.exitCode, 0);
  for (const char* option :
       {"--address", "--port", "--replay", "--status", "--empty", "--not-json", "--redirect",
        "--delay", "--chaos", "--chaos-halting", "--paused", "--no-game", "loopback"}) {
    EXPECT_THAT(result.out, HasSubstr(option));
  }
}

}  // namespace
}  // namespace dashwatch::tools_test
