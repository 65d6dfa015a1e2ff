// Who may read the document: the Host check against DNS rebinding while bound to loopback,
// and the CORS fields only when the user names an origin.
#include <gtest/gtest.h>

#include <string>

#include "HttpTestClient.h"
#include "RunningServer.h"
#include "server/RequestAnswer.h"

namespace dashwatch::plugin::testing {
namespace {

struct HostCase {
  const char* host;
  int status;
};

class EachHost : public ::testing::TestWithParam<HostCase> {};

TEST_P(EachHost, IsAnsweredOnLoopbackOnlyWhenItNamesThisComputer) {
  static RunningServer server;
  HttpTestClient client(server.Port());
  const auto answer = client.Exchange(GetRequest(GetParam().host));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, GetParam().status) << GetParam().host;
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, EachHost,
    ::testing::Values(HostCase{"localhost", 200}, HostCase{"LocalHost", 200},
                      HostCase{"localhost:25555", 200}, HostCase{"127.0.0.1", 200},
                      HostCase{"127.0.0.1:8080", 200}, HostCase{"[::1]", 200},
                      HostCase{"[::1]:25555", 200}, HostCase{"evil.example", 403},
                      HostCase{"evil.example:25555", 403}, HostCase{"localhost.evil.example", 403},
                      HostCase{"127.0.0.1.nip.io", 403}, HostCase{"localhost.", 403},
                      HostCase{"localhost:abc", 403}, HostCase{"localhost:25555:1", 403},
                      HostCase{"[::1", 403}, HostCase{"[::2]", 403}, HostCase{"127.0.0.2", 403},
                      HostCase{"", 403}));

TEST(Hosts, BeyondLoopbackAddressesAreAnsweredAndNamesRefused) {
  // The check is the policy's; a server bound to 0.0.0.0 would open a port to the network,
  // which the tests never do. A phone types the computer's address; a web page that made
  // its own name point at the computer (DNS rebinding) sends that name.
  AnswerPolicy lan;
  lan.checkHost = false;
  AnswerPolicy loopback;
  RequestHead request;
  request.method = "GET";
  request.target = "/api/ets2/telemetry";
  const struct {
    const char* host;
    int onTheNetwork;
    int onLoopback;
  } cases[] = {
      {"192.168.1.20:25555", 200, 403},
      {"192.168.1.20", 200, 403},
      {"[fe80::1]:25555", 200, 403},
      {"localhost:25555", 200, 200},
      {"127.0.0.1", 200, 200},
      {"evil.example", 403, 403},
      {"192.168.1.20.nip.io", 403, 403},
      {"192.168.1.20:x", 403, 403},
      {"[fe80::1", 403, 403},
  };
  for (const auto& c : cases) {
    request.host = c.host;
    EXPECT_EQ(AnswerRequest(request, lan, [] { return kDocument; }).status, c.onTheNetwork)
        << c.host;
    EXPECT_EQ(AnswerRequest(request, loopback, [] { return kDocument; }).status, c.onLoopback)
        << c.host;
  }
}

TEST(Hosts, TheBoundLoopbackAddressNamesThisComputerToo) {
  ServerSettings settings = AnyLoopbackPort();
  settings.address = "127.0.0.2";
  RunningServer server(settings);
  if (!server.Report().listening) GTEST_SKIP() << "no 127.0.0.2 here: " << server.Report().problem;
  HttpTestClient client(server.Port(), "127.0.0.2");
  const auto named = client.Exchange(GetRequest("127.0.0.2:80"));
  ASSERT_TRUE(named);
  EXPECT_EQ(named->status, 200);
  const auto other = client.Exchange(GetRequest("127.0.0.3"));
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 403);
}

TEST(Origins, NoCorsFieldsUnlessAnOriginIsAllowed) {
  RunningServer server;
  HttpTestClient client(server.Port());
  const auto answer = client.Exchange(
      "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: http://evil.example\r\n\r\n");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_FALSE(answer->Field("Access-Control-Allow-Origin"));
  EXPECT_FALSE(answer->Field("Vary"));
}

TEST(Origins, AnAllowedOriginGetsTheFieldsAndItsPreflight) {
  ServerSettings settings = AnyLoopbackPort();
  settings.allowOrigin = "http://192.168.1.20:8080";
  RunningServer server(settings);
  HttpTestClient client(server.Port());
  const auto answer = client.Exchange(GetRequest());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Field("Access-Control-Allow-Origin"), "http://192.168.1.20:8080");
  EXPECT_EQ(answer->Field("Vary"), "Origin");

  const auto preflight = client.Exchange(
      "OPTIONS /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: "
      "http://192.168.1.20:8080\r\n"
      "Access-Control-Request-Method: POST\r\n\r\n");
  ASSERT_TRUE(preflight);
  EXPECT_EQ(preflight->status, 204);
  EXPECT_EQ(preflight->Field("Access-Control-Allow-Origin"), "http://192.168.1.20:8080");
  EXPECT_EQ(preflight->Field("Access-Control-Allow-Methods"), "GET, HEAD, POST, OPTIONS");
  EXPECT_EQ(preflight->body, "");
  const auto afterPreflight = client.Exchange(GetRequest());  // nothing left in the way
  ASSERT_TRUE(afterPreflight);
  EXPECT_EQ(afterPreflight->status, 200);
}

TEST(Origins, AStarIsTheUsersChoice) {
  ServerSettings settings = AnyLoopbackPort();
  settings.allowOrigin = "*";
  RunningServer server(settings);
  HttpTestClient client(server.Port());
  const auto answer = client.Exchange(GetRequest());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Field("Access-Control-Allow-Origin"), "*");
}

TEST(Origins, AnOriginThatWouldBreakTheHeadIsNotSent) {
  ServerSettings settings = AnyLoopbackPort();
  settings.allowOrigin = "http://a.example\r\nSet-Cookie: x=1";
  RunningServer server(settings);
  HttpTestClient client(server.Port());
  const auto answer = client.Exchange(GetRequest());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_FALSE(answer->Field("Access-Control-Allow-Origin"));
  EXPECT_FALSE(answer->Field("Set-Cookie"));
  const auto lines = server.Log().TakeIfFree();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, sdk::LogType::Warning);
}

}  // namespace
}  // namespace dashwatch::plugin::testing
