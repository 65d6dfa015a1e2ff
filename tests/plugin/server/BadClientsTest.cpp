// Clients that misbehave, on purpose or by accident: none of them holds up another, and the
// server lives on after each.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "HttpTestClient.h"
#include "RunningServer.h"

namespace dashwatch::plugin::testing {
namespace {

void ExpectServed(std::uint16_t port) {
  HttpTestClient client(port);
  const auto answer = client.Exchange(GetRequest());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, kDocument);
}

TEST(BadClients, IdleAndHalfSentConnectionsHoldUpNoOne) {
  RunningServer server;
  std::vector<std::unique_ptr<HttpTestClient>> idle;
  for (int i = 0; i < 200; ++i) {
    idle.push_back(std::make_unique<HttpTestClient>(server.Port()));
    ASSERT_TRUE(idle.back()->Connected());
  }
  HttpTestClient halfHead(server.Port());
  ASSERT_TRUE(halfHead.Send("GET /api/ets2/telemetry HTTP/1.1\r\nHost: loc"));
  HttpTestClient halfBody(server.Port());
  ASSERT_TRUE(
      halfBody.Send("POST /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                    "Content-Length: 1000\r\n\r\n{\"partial\":"));
  ExpectServed(server.Port());
  // The waiting ones were not dropped to make room: each is served when it gets on with it.
  ASSERT_TRUE(halfHead.Send("alhost\r\n\r\n"));
  const auto finished = halfHead.Read();
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->status, 200);
  const auto fromIdle = idle.front()->Exchange(GetRequest());
  ASSERT_TRUE(fromIdle);
  EXPECT_EQ(fromIdle->status, 200);
}

TEST(BadClients, SixtyFourPollersWithKeptConnectionsAllGetEveryAnswer) {
  RunningServer server;
  constexpr int kPollers = 64;
  constexpr int kPolls = 25;
  std::atomic<int> answered{0};
  std::vector<std::thread> pollers;
  for (int p = 0; p < kPollers; ++p) {
    pollers.emplace_back([&] {
      HttpTestClient client(server.Port());
      for (int i = 0; i < kPolls; ++i) {
        const auto answer = client.Exchange(GetRequest());
        if (!answer || answer->status != 200 || answer->body != kDocument) return;
        ++answered;
      }
    });
  }
  for (auto& poller : pollers) poller.join();
  EXPECT_EQ(answered, kPollers * kPolls);
}

TEST(BadClients, OneThatStopsReadingHoldsUpNoOne) {
  ServerLimits limits;
  limits.writeTimeout = 300ms;
  const std::string large(16 * 1024 * 1024, 'x');  // more than the sockets' buffers take
  RunningServer server(AnyLoopbackPort(), limits, [&] { return large; });
  HttpTestClient stuck(server.Port());
  ASSERT_TRUE(stuck.Send(GetRequest() + GetRequest()));  // and never reads

  HttpTestClient other(server.Port());
  const auto answer = other.Exchange(GetRequest());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body.size(), large.size());

  // The stuck one is let go once its answer has waited too long, though it never read
  // (reading now would unstick it: wait out the time first).
  std::this_thread::sleep_for(3 * limits.writeTimeout);
  EXPECT_TRUE(stuck.ClosedWithin(5s));
}

TEST(BadClients, IdleAndSlowConnectionsCloseWhenTheirTimeRunsOut) {
  ServerLimits limits;
  limits.idleTimeout = 200ms;
  limits.requestTimeout = 300ms;
  RunningServer server(AnyLoopbackPort(), limits);

  HttpTestClient idle(server.Port());
  ASSERT_TRUE(idle.Exchange(GetRequest()));
  EXPECT_TRUE(idle.ClosedWithin(5s));

  // A byte now and then never makes a request: its time counts from the first byte.
  HttpTestClient trickling(server.Port());
  const std::string request = GetRequest();
  std::size_t sent = 0;
  while (sent < request.size() - 1 && trickling.Send(request.substr(sent, 1))) {
    ++sent;
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_LT(sent, request.size() - 1) << "the server waited for the whole slow request";
  ExpectServed(server.Port());
}

struct HostileCase {
  const char* what;
  std::string bytes;
  int status;  // or the connection is cut before the answer can be read
};

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(29);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

class EachHostileClient : public ::testing::TestWithParam<HostileCase> {};

TEST_P(EachHostileClient, IsRefusedAndTheServerLivesOn) {
  static RunningServer server;
  const HostileCase& c = GetParam();
  {
    HttpTestClient client(server.Port());
    const bool sentAll = client.Send(c.bytes);
    const auto answer = client.Read();
    if (answer) {
      EXPECT_EQ(answer->status, c.status) << c.what;
    } else {
      EXPECT_FALSE(sentAll) << c.what << ": neither refused nor answered";
    }
    EXPECT_TRUE(client.ClosedWithin(5s)) << c.what;
  }
  ExpectServed(server.Port());
}

INSTANTIATE_TEST_SUITE_P(
    BadClients, EachHostileClient,
    ::testing::Values(
        HostileCase{"garbage", RandomBytes(4096), 400},
        HostileCase{"a 2 MB header",
                    "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Big: " +
                        std::string(2 * 1024 * 1024, 'a') + "\r\n\r\n",
                    431},
        HostileCase{"a 2 MB request line", "GET /" + std::string(2 * 1024 * 1024, 'a'), 414},
        HostileCase{"a 2 MB run of blank lines", std::string(2 * 1024 * 1024, '\n'), 431},
        HostileCase{"a huge body",
                    "POST /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                        std::to_string(100 * 1024 * 1024) + "\r\n\r\n" +
                        std::string(1024 * 1024, '{'),
                    413}));

// Idle keep-alive connections (a tab left open, or someone holding slots) make room for a
// client that asks now, the longest idle first; only clients in the middle of a request keep
// their place, and beyond them a newcomer is turned away.
TEST(BadClients, AtTheConnectionLimitTheLongestIdleMakesRoomAndBusyOnesAreKept) {
  ServerLimits limits;
  limits.maxConnections = 8;
  RunningServer server(AnyLoopbackPort(), limits);
  std::vector<std::unique_ptr<HttpTestClient>> idle;
  for (std::size_t i = 0; i < limits.maxConnections; ++i) {
    idle.push_back(std::make_unique<HttpTestClient>(server.Port()));
    ASSERT_TRUE(idle.back()->Exchange(GetRequest()));
  }
  HttpTestClient newcomer(server.Port());
  const auto served = newcomer.Exchange(GetRequest());
  ASSERT_TRUE(served);
  EXPECT_EQ(served->status, 200);
  EXPECT_TRUE(idle.front()->ClosedWithin(2s));
  const auto stillServed = idle.back()->Exchange(GetRequest());
  ASSERT_TRUE(stillServed);
  EXPECT_EQ(stillServed->status, 200);

  // Every place taken by a request under way: the newcomer is told and closed.
  idle.clear();
  newcomer.Send("");  // nothing: it is idle, and the first to make room
  std::vector<std::unique_ptr<HttpTestClient>> busy;
  while (busy.size() < limits.maxConnections) {
    busy.push_back(std::make_unique<HttpTestClient>(server.Port()));
    ASSERT_TRUE(busy.back()->Send("GET /api/ets2/telemetry HTTP/1.1\r\nHost: loc"));
  }
  std::this_thread::sleep_for(200ms);  // the server has read each one's first bytes
  HttpTestClient turnedAway(server.Port());
  const auto refused = turnedAway.Read();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 503);
  EXPECT_TRUE(turnedAway.ClosedWithin(2s));
  bool warned = false;
  for (const auto& line : server.Log().TakeIfFree()) {
    warned = warned || line.text.find("8 clients at once") != std::string::npos;
  }
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace dashwatch::plugin::testing
