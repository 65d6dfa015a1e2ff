// Start and Stop as the game drives them: any number of times, with clients connected, on a
// port that another program holds for a while.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "HttpTestClient.h"
#include "RunningServer.h"

namespace dashwatch::plugin::testing {
namespace {

// The process's threads, where the system tells (Linux); 0 elsewhere.
std::size_t ThreadCount() {
  std::size_t count = 0;
#ifdef __linux__
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator("/proc/self/task")) {
    ++count;
  }
#endif
  return count;
}

// A joined thread leaves the system's list a moment after join returns.
std::size_t ThreadCountOnceSettled(std::size_t expected) {
  for (int i = 0; i < 200 && ThreadCount() != expected; ++i) std::this_thread::sleep_for(5ms);
  return ThreadCount();
}

bool Contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

TEST(Lifecycle, StopReturnsWithinASecondWhateverAHundredClientsDo) {
  const std::string large(16 * 1024 * 1024, 'x');
  RunningServer server(AnyLoopbackPort(), {}, [&] { return large; });
  std::vector<std::unique_ptr<HttpTestClient>> clients;
  for (int i = 0; i < 97; ++i) {
    clients.push_back(std::make_unique<HttpTestClient>(server.Port()));
  }
  auto& servedOnce = *clients.front();
  ASSERT_TRUE(servedOnce.Exchange(GetRequest()));  // kept, idle
  auto& midHead = *clients.emplace_back(std::make_unique<HttpTestClient>(server.Port()));
  ASSERT_TRUE(midHead.Send("GET /api/ets2/telemetry HTTP/1.1\r\nHo"));
  auto& midBody = *clients.emplace_back(std::make_unique<HttpTestClient>(server.Port()));
  ASSERT_TRUE(
      midBody.Send("POST /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                   "Content-Length: 500\r\n\r\nab"));
  auto& notReading = *clients.emplace_back(std::make_unique<HttpTestClient>(server.Port()));
  ASSERT_TRUE(notReading.Send(GetRequest() + GetRequest()));

  const auto before = std::chrono::steady_clock::now();
  server.Server().Stop();
  const auto took = std::chrono::steady_clock::now() - before;
  // The game waits for this in its shutdown: a contract, not a speed. The clients' own
  // times are 5 and 10 s, so a Stop that waited for any of them would take far longer.
  EXPECT_LT(took, 1s);
  ::testing::Test::RecordProperty(
      "stop_ms",
      std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  EXPECT_EQ(server.Server().ListeningPort(), 0);
  for (auto& client : clients) EXPECT_TRUE(client->ClosedWithin(5s));
}

// A GET that the server answers and then closes, so that the server's side of the
// connection waits out TIME_WAIT.
void ExpectServedAndClosed(std::uint16_t port) {
  HttpTestClient client(port);
  const auto answer = client.Exchange(
      "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_TRUE(client.ClosedWithin(2s));
}

TEST(Lifecycle, StartsAndStopsTwentyTimesOnTheSamePort) {
  // Every run takes the port of the one before, which that run's closed connections still
  // mark (TIME_WAIT): a plugin that the game reloads must get its port back at once.
  ServerSettings settings = AnyLoopbackPort();
  {
    RunningServer first;
    settings.port = first.Port();
    ExpectServedAndClosed(settings.port);
  }
  const std::size_t threadsBefore = ThreadCountOnceSettled(1);  // the test's own
  PluginLog log;
  TelemetryServer server(
      settings, [] { return kDocument; }, log);
  for (int run = 0; run < 20; ++run) {
    const StartReport report = server.Start();
    ASSERT_TRUE(report.listening) << "run " << run << ": " << report.problem;
    EXPECT_EQ(server.ListeningPort(), settings.port);
    EXPECT_EQ(report.endpoint, "127.0.0.1:" + std::to_string(settings.port));
    ExpectServedAndClosed(settings.port);
    HttpTestClient idle(settings.port);
    ASSERT_TRUE(idle.Connected());
    server.Stop();
    EXPECT_EQ(ThreadCountOnceSettled(threadsBefore), threadsBefore)
        << "run " << run << " left a thread";
    EXPECT_TRUE(idle.ClosedWithin(2s));
  }
  EXPECT_TRUE(log.TakeIfFree().empty());
}

TEST(Lifecycle, StartWhileStartedChangesNothingAndTheDestructorStops) {
  std::unique_ptr<HttpTestClient> client;
  {
    RunningServer server;
    const std::uint16_t port = server.Port();
    const StartReport again = server.Server().Start();
    EXPECT_TRUE(again.listening);
    EXPECT_EQ(server.Port(), port);
    client = std::make_unique<HttpTestClient>(port);
    ASSERT_TRUE(client->Exchange(GetRequest()));
  }
  EXPECT_TRUE(client->ClosedWithin(2s));
}

// A port held by another program: a plain listening socket, as another server has.
class PortHolder {
 public:
  PortHolder() : acceptor_(io_) {
    acceptor_.open(asio::ip::tcp::v4());
    acceptor_.bind({asio::ip::make_address_v4("127.0.0.1"), 0});
    acceptor_.listen();
  }
  std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }
  void Release() { acceptor_.close(); }

 private:
  NetworkUse network_;
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
};

TEST(Lifecycle, ATakenPortIsReportedAndTakenOnceItIsFree) {
  PortHolder holder;
  ServerSettings settings;
  settings.port = holder.Port();
  ServerLimits limits;
  limits.bindRetryInterval = 100ms;
  RunningServer server(settings, limits);
  const std::string where = "127.0.0.1:" + std::to_string(holder.Port());
  EXPECT_FALSE(server.Report().listening);
  EXPECT_EQ(server.Report().endpoint, where);
  EXPECT_TRUE(Contains(server.Report().problem, where)) << server.Report().problem;
  EXPECT_TRUE(Contains(server.Report().problem, "another program")) << server.Report().problem;
  EXPECT_EQ(server.Port(), 0);
  const StartReport again = server.Server().Start();
  EXPECT_EQ(again.problem, server.Report().problem);

  holder.Release();
  const auto lines = WaitForLogLines(server.Log(), 5s);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, sdk::LogType::Message);
  EXPECT_TRUE(Contains(lines[0].text, "listening on " + where)) << lines[0].text;
  EXPECT_EQ(server.Port(), settings.port);
  HttpTestClient client(settings.port);
  const auto answer = client.Exchange(GetRequest());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
}

TEST(Lifecycle, AnAddressThatIsNoneOrNotHereIsAProblemNotACrash) {
  for (const char* address : {"not-an-address", "127.0.0.1; rm -rf /", "", "::1%eth0"}) {
    ServerSettings settings;
    settings.address = address;
    RunningServer server(settings);
    EXPECT_FALSE(server.Report().listening) << address;
    EXPECT_EQ(server.Report().endpoint, "") << address;
    EXPECT_TRUE(Contains(server.Report().problem, "not an IPv4 or IPv6 address"))
        << server.Report().problem;
  }
  // TEST-NET-1 (RFC 5737): an address of no interface here; tried again until Stop.
  ServerSettings absent;
  absent.address = "192.0.2.1";
  RunningServer server(absent);
  EXPECT_FALSE(server.Report().listening);
  EXPECT_TRUE(Contains(server.Report().problem, "192.0.2.1:25555")) << server.Report().problem;
  server.Server().Stop();
}

}  // namespace
}  // namespace dashwatch::plugin::testing
