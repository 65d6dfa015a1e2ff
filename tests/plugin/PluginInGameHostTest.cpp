// The real plugin, loaded and driven by the real stand-in for the game, read over loopback
// HTTP: the document it serves is the simulator's for the same drive.
#include <gtest/gtest.h>
#include <httplib.h>
#include <simdjson.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DocumentComparison.h"
#include "DriveScript.h"
#include "HostedPlugin.h"
#include "ScriptedDrive.h"
#include "TelemetryDocument.h"
#include "TripScript.h"
#include "document/TelemetryDocument.h"

namespace dashwatch::plugin_test {
namespace {

using namespace std::chrono_literals;

// The game's clock runs in whole minutes: drive times whose game time is one, so that the
// simulator's seconds-exact dates meet the game's.
double OnAWholeGameMinute(int minutes) {
  return (60.0 * minutes + 0.5) / sim::kTimeScale;
}

std::string SimulatorDocument(double seconds, const std::string& gameName = "ETS2",
                              const std::string& version = "1.18") {
  document::TelemetryValues values = sim::DriveValues(sim::DriveStateAt(seconds));
  values.game.gameName = gameName;
  values.game.version = version;
  return document::WriteTelemetryDocument(values);
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The member's text in a document, or "(missing)".
std::string Member(const std::string& json, const char* object, const char* key) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(json).get(root)) return "(not JSON)";
  simdjson::dom::element value;
  if (root[object][key].get(value)) return "(missing)";
  if (value.is_string()) return std::string(std::string_view(value));
  return simdjson::minify(value);
}

// Polls until the member shows `expected` (the command takes effect at the next frame).
std::string MemberOnceItIs(const HostedPlugin& host, const char* object, const char* key,
                           const std::string& expected) {
  std::string now;
  for (int i = 0; i < 40; ++i) {
    now = Member(host.Document(), object, key);
    if (now == expected) break;
    std::this_thread::sleep_for(50ms);
  }
  return now;
}

struct DriveCase {
  const char* what;
  int gameMinutes;
  std::vector<std::string> options;
  const char* gameName;
  const char* version;
};

TEST(PluginInGameHost, ServesTheSimulatorsDocumentForTheSameDrive) {
  const DriveCase cases[] = {
      {"setting off", 1, {}, "ETS2", "1.18"},
      {"climbing in gear", 20, {}, "ETS2", "1.18"},
      {"on cruise control under a 90 limit", 35, {}, "ETS2", "1.18"},
      {"low fuel, rest stop due", 50, {}, "ETS2", "1.18"},
      {"delivery late", 66, {}, "ETS2", "1.18"},
      {"ATS", 35, {"--game", "ats"}, "ATS", "1.05"},
      {"a newer telemetry minor", 35, {"--game-version", "1.20"}, "ETS2", "1.20"},
      {"API 1.00", 35, {"--api", "1.00"}, "ETS2", "1.18"},
  };
  for (const DriveCase& c : cases) {
    SCOPED_TRACE(c.what);
    const double at = OnAWholeGameMinute(c.gameMinutes);
    std::vector<std::string> options{"--at", std::to_string(at), "--frozen"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    HostedPlugin host(options);
    // Until the first frame, the plugin serves the paused, empty game that init found.
    ASSERT_EQ(MemberOnceItIs(host, "truck", "make", "Scania"), "Scania");
    const std::string served = host.Document();
    const auto differences = DocumentDifferences(SimulatorDocument(at, c.gameName, c.version),
                                                 served, {"game.telemetryPluginVersion"});
    EXPECT_TRUE(differences.empty()) << Join(differences) << served;
  }
}

TEST(PluginInGameHost, FollowsPauseAndTheJobsEnd) {
  const double at = OnAWholeGameMinute(35);
  HostedPlugin host({"--at", std::to_string(at), "--frozen"});
  ASSERT_EQ(MemberOnceItIs(host, "truck", "speed", "88.0"), "88.0");
  host.Command("pause");
  EXPECT_EQ(MemberOnceItIs(host, "game", "paused", "true"), "true");
  // Paused, the game sends no values: the last ones stay.
  EXPECT_EQ(Member(host.Document(), "truck", "speed"), "88.0");
  host.Command("start");
  EXPECT_EQ(MemberOnceItIs(host, "game", "paused", "false"), "false");

  host.Command("deliver");
  EXPECT_EQ(MemberOnceItIs(host, "job", "destinationCity", ""), "");
  const std::string noJob = host.Document();
  const auto differences = DocumentDifferences(
      R"({"job":{"income":0,"deadlineTime":"0001-01-01T00:00:00Z",
          "remainingTime":"0001-01-01T00:00:00Z","sourceCity":"","sourceCompany":"",
          "destinationCity":"","destinationCompany":"","cargo":"","cargoMass":0.0,
          "plannedDistanceKm":0}})",
      noJob);
  EXPECT_TRUE(differences.empty()) << Join(differences) << noJob;
  host.Command("job");
  EXPECT_EQ(MemberOnceItIs(host, "job", "destinationCity", "Leipzig"), "Leipzig");
}

TEST(PluginInGameHost, StartsWithoutAJob) {
  HostedPlugin host({"--no-job"});
  EXPECT_EQ(MemberOnceItIs(host, "job", "remainingTime", "0001-01-01T00:00:00Z"),
            "0001-01-01T00:00:00Z");
  EXPECT_EQ(Member(host.Document(), "job", "income"), "0");
  EXPECT_EQ(Member(host.Document(), "game", "connected"), "true");
}

// The stand-in spoils every string it handed over once the callback returns, as the game's
// strings die: a name that arrives whole was copied in time.
TEST(PluginInGameHost, CityNamesOfAnyKindArriveWholeAndTheDocumentParses) {
  const std::string names[] = {
      "Köln",
      "Łódź",
      "東京",
      "Say \"cheese\"",
      "back\\slash",
      "tab\there",
      std::string("bell\x07") + "and\x1f" + "unit",
      "{\"json\":\"inside\"}",
  };
  HostedPlugin host({"--at", std::to_string(OnAWholeGameMinute(35)), "--frozen"});
  for (const std::string& name : names) {
    host.Command("city destination " + name);
    EXPECT_EQ(MemberOnceItIs(host, "job", "destinationCity", name), name);
    EXPECT_EQ(Member(host.Document(), "job", "sourceCity"), "Kassel");
  }
}

TEST(PluginInGameHost, ServesAgainAfterEveryReinitAndReload) {
  HostedPlugin host({"--at", std::to_string(OnAWholeGameMinute(35)), "--frozen"});
  for (const char* command : {"reinit", "reload", "reload", "reinit", "reload"}) {
    SCOPED_TRACE(command);
    host.Command(command);
    EXPECT_EQ(MemberOnceItIs(host, "truck", "make", "Scania"), "Scania");
  }
}

// Another server on the port: here another game's copy of the plugin, as when ETS2 and ATS
// run at once.
TEST(PluginInGameHost, ABusyPortDoesNotStopTheGameAndIsServedOnceFree) {
  auto first = std::make_unique<HostedPlugin>(std::vector<std::string>{"--game", "ats"});
  ASSERT_EQ(MemberOnceItIs(*first, "game", "gameName", "ATS"), "ATS");
  HostedPlugin second({}, first->Port());
  // The line comes during init, before "ready".
  const std::string taken = "127.0.0.1:" + std::to_string(first->Port()) + " is taken";
  EXPECT_NE(second.Output().find("[game log] error:"), std::string::npos) << second.Output();
  EXPECT_NE(second.Output().find(taken), std::string::npos) << second.Output();
  first.reset();
  EXPECT_TRUE(second.LineStartingWith("[game log] message:")) << second.Output();
  EXPECT_EQ(MemberOnceItIs(second, "game", "gameName", "ETS2"), "ETS2");
}

// A raw loopback connection that sends what it is told and never reads.
class Connection {
 public:
  explicit Connection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  Connection(Connection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
  ~Connection() {
    if (socket_ >= 0) ::close(socket_);
  }
  void Send(const std::string& bytes) { ::send(socket_, bytes.data(), bytes.size(), 0); }

 private:
  int socket_;
};

TEST(PluginInGameHost, QuitsAtOnceWithClientsConnected) {
  HostedPlugin host({});
  ASSERT_FALSE(host.Document().empty());
  // Idle connections, one half-sent request, and clients polling as fast as they can.
  std::vector<Connection> idle;
  for (int i = 0; i < 50; ++i) idle.emplace_back(host.Port());
  Connection halfSent(host.Port());
  halfSent.Send("GET /api/ets2/telemetry HTTP/1.1\r\nHost: loc");
  std::atomic<bool> stop{false};
  std::vector<std::thread> pollers;
  for (int i = 0; i < 8; ++i) {
    pollers.emplace_back([&] {
      httplib::Client client("127.0.0.1", host.Port());
      client.set_keep_alive(true);
      while (!stop) client.Get("/api/ets2/telemetry");
    });
  }
  std::this_thread::sleep_for(200ms);
  const auto asked = std::chrono::steady_clock::now();
  ASSERT_TRUE(host.Process().WriteLine("quit"));
  const auto exitCode = host.Process().Wait(10s);
  const auto took = std::chrono::steady_clock::now() - asked;
  stop = true;
  for (auto& t : pollers) t.join();
  EXPECT_EQ(exitCode, 0) << host.Process().Stderr();
  // Not a speed figure: a shutdown that waited for a client would hang for its time-out.
  EXPECT_LT(took, 5s);
}

}  // namespace
}  // namespace dashwatch::plugin_test

namespace dashwatch::plugin_test {
namespace {

// The readouts line of one probe cycle ("cycle 1: status=... speed=..."), without the
// co-driver's line.
std::string ProbeReadouts(int port) {
  const auto run = tools_test::RunProgram(
      DASHWATCH_PROBE_PATH,
      {"--address", "http://127.0.0.1", "--port", std::to_string(port), "--cycles", "1"});
  const auto end = run.out.find('\n');
  return run.out.substr(0, end);
}

// Dashwatch's own poll cycle reads the same readouts from the plugin as from the simulator
// paused at the same moment of the drive.
TEST(PluginInGameHost, DashwatchReadsTheSimulatorsReadouts) {
  HostedPlugin host({"--at", std::to_string(sim::kPausedAtSeconds), "--frozen"});
  ASSERT_EQ(MemberOnceItIs(host, "truck", "make", "Scania"), "Scania");
  const auto paused = tools_test::StartSim({"--paused"});
  const std::string fromPlugin = ProbeReadouts(host.Port());
  EXPECT_NE(fromPlugin.find("status=\"Server Connected\""), std::string::npos) << fromPlugin;
  EXPECT_EQ(fromPlugin, ProbeReadouts(paused.port));
}

}  // namespace
}  // namespace dashwatch::plugin_test
