// The answers of a real server on loopback to well-formed and malformed requests.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "HttpTestClient.h"
#include "RunningServer.h"

namespace dashwatch::plugin::testing {
namespace {

void ExpectDocument(const std::optional<HttpAnswer>& answer) {
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, kDocument);
  EXPECT_EQ(answer->Field("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(answer->Field("Cache-Control"), "no-cache");
  EXPECT_EQ(answer->Field("Content-Length"), std::to_string(kDocument.size()));
  EXPECT_TRUE(answer->Field("Date"));
  EXPECT_FALSE(answer->Field("Access-Control-Allow-Origin"));
  EXPECT_NE(answer->Field("Connection"), "close");
}

TEST(Requests, GetAndPostAnswerTheDocumentOnOneKeptConnection) {
  RunningServer server;
  ASSERT_TRUE(server.Report().listening) << server.Report().problem;
  HttpTestClient client(server.Port());
  ExpectDocument(client.Exchange(GetRequest()));
  ExpectDocument(client.Exchange(
      "POST /api/ets2/telemetry?ignored=1 HTTP/1.1\r\nHost: localhost:25555\r\n"
      "Content-Type: application/json\r\nContent-Length: 11\r\n\r\n{\"any\":\"x\"}"));
  ExpectDocument(client.Exchange(
      "POST /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n"));
  EXPECT_EQ(server.Documents(), 3);
}

TEST(Requests, ManyRequestsOnOneConnectionAlsoWhenSentTogether) {
  RunningServer server;
  HttpTestClient client(server.Port());
  for (int i = 0; i < 200; ++i) ExpectDocument(client.Exchange(GetRequest()));
  // Three at once (pipelined): answered in order, none lost.
  ASSERT_TRUE(
      client.Send(GetRequest() + GetRequest() + "GET /other HTTP/1.1\r\nHost: [::1]\r\n\r\n"));
  ExpectDocument(client.Read());
  ExpectDocument(client.Read());
  const auto third = client.Read();
  ASSERT_TRUE(third);
  EXPECT_EQ(third->status, 404);
}

TEST(Requests, HeadGivesTheFieldsOfAGetWithoutTheBody) {
  RunningServer server;
  HttpTestClient client(server.Port());
  const auto head = client.Exchange("HEAD /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                                    /*toHead=*/true);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->Field("Content-Length"), std::to_string(kDocument.size()));
  EXPECT_EQ(head->body, "");
  ExpectDocument(client.Exchange(GetRequest()));  // nothing of a body was in the way
}

TEST(Requests, ExpectContinueGetsTheInterimAnswerBeforeTheBody) {
  RunningServer server;
  HttpTestClient client(server.Port());
  ASSERT_TRUE(
      client.Send("POST /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                  "Content-Length: 4\r\nExpect: 100-continue\r\n\r\n"));
  const auto interim = client.Read(false, 5s, /*keepInterim=*/true);
  ASSERT_TRUE(interim);
  EXPECT_EQ(interim->status, 100);
  ASSERT_TRUE(client.Send("body"));
  ExpectDocument(client.Read());
}

TEST(Requests, Http10ClosesUnlessAskedToKeepTheConnection) {
  RunningServer server;
  HttpTestClient closing(server.Port());
  const auto closed = closing.Exchange("GET /api/ets2/telemetry HTTP/1.0\r\n\r\n");
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->body, kDocument);
  EXPECT_EQ(closed->Field("Connection"), "close");
  EXPECT_TRUE(closing.ClosedWithin(2s));

  HttpTestClient keeping(server.Port());
  const auto kept =
      keeping.Exchange("GET /api/ets2/telemetry HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Field("Connection"), "keep-alive");
  ExpectDocument(
      keeping.Exchange("GET /api/ets2/telemetry HTTP/1.0\r\nConnection: keep-alive\r\n\r\n"));
}

TEST(Requests, ConnectionCloseIsAnsweredThenClosed) {
  RunningServer server;
  HttpTestClient client(server.Port());
  const auto answer = client.Exchange(
      "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->Field("Connection"), "close");
  EXPECT_TRUE(client.ClosedWithin(2s));
}

struct RequestCase {
  const char* what;
  std::string request;
  int status;
  bool closes;
};

class EachRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(EachRequest, GetsItsAnswer) {
  static RunningServer server;  // one for the table; each case has a connection of its own
  const RequestCase& c = GetParam();
  HttpTestClient client(server.Port());
  const auto answer = client.Exchange(c.request);
  ASSERT_TRUE(answer) << c.what;
  EXPECT_EQ(answer->status, c.status) << c.what;
  if (c.status == 405) {
    EXPECT_EQ(answer->Field("Allow"), "GET, HEAD, POST") << c.what;
  }
  if (c.closes) {
    EXPECT_EQ(answer->Field("Connection"), "close") << c.what;
    EXPECT_TRUE(client.ClosedWithin(2s)) << c.what;
  } else {
    ExpectDocument(client.Exchange(GetRequest()));  // the connection serves on
  }
}

std::string Get(std::string_view target) {
  return "GET " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Requests, EachRequest,
    ::testing::Values(
        RequestCase{"a query string", Get("/api/ets2/telemetry?x=1&y=2"), 200, false},
        RequestCase{"blank lines before the request", "\r\n\r\n" + Get("/api/ets2/telemetry"), 200,
                    false},
        RequestCase{"bare LF line ends", "GET /api/ets2/telemetry HTTP/1.1\nHost: 127.0.0.1\n\n",
                    200, false},
        RequestCase{"another path", Get("/"), 404, false},
        RequestCase{"a slash at the end", Get("/api/ets2/telemetry/"), 404, false},
        RequestCase{"another case", Get("/API/ets2/telemetry"), 404, false},
        RequestCase{"a path escape", Get("/api/ets2/telemetry/../../etc/passwd"), 404, false},
        RequestCase{"a dot path", Get("/api/ets2/./telemetry"), 404, false},
        RequestCase{"an encoded escape", Get("/api/ets2/telemetry/%2e%2e/%2e%2e/etc/passwd"), 404,
                    false},
        RequestCase{"an encoded path", Get("/api/ets2/%74elemetry"), 404, false},
        RequestCase{
            "PUT",
            "PUT /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}",
            405, false},
        RequestCase{"DELETE", "DELETE /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 405,
                    false},
        RequestCase{"a method in lower case",
                    "get /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 405, false},
        RequestCase{"OPTIONS without an allowed origin",
                    "OPTIONS /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 405, false},
        RequestCase{"no Host in HTTP/1.1", "GET /api/ets2/telemetry HTTP/1.1\r\n\r\n", 400, true},
        RequestCase{
            "two Host fields",
            "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nHost: 127.0.0.1\r\n\r\n", 400,
            true},
        RequestCase{"not HTTP", "HELLO\r\n\r\n", 400, true},
        RequestCase{"HTTP/0.9", "GET /api/ets2/telemetry\r\n\r\n", 400, true},
        RequestCase{"HTTP/2.0", "GET /api/ets2/telemetry HTTP/2.0\r\nHost: 127.0.0.1\r\n\r\n", 505,
                    true},
        RequestCase{"two spaces", "GET  /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                    400, true},
        RequestCase{"an absolute target",
                    "GET http://127.0.0.1/api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                    400, true},
        RequestCase{"a byte above ASCII in the target", Get("/api/ets2/telemetry\xC3\xA9"), 400,
                    true},
        RequestCase{"a blank before the colon",
                    "GET /api/ets2/telemetry HTTP/1.1\r\nHost : 127.0.0.1\r\n\r\n", 400, true},
        RequestCase{"a folded field",
                    "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nX-A: b\r\n c\r\n\r\n",
                    400, true},
        RequestCase{"a field without a colon",
                    "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nNoColon\r\n\r\n", 400,
                    true},
        RequestCase{"a NUL in a field",
                    "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nX: a" +
                        std::string(1, '\0') + "b\r\n\r\n",
                    400, true},
        RequestCase{"a CR inside a field",
                    "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\rX: y\r\n\r\n", 400, true},
        RequestCase{"lengths that differ",
                    "POST /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                    "1\r\nContent-Length: 2\r\n\r\nab",
                    400, true},
        RequestCase{
            "a negative length",
            "POST /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: -1\r\n\r\n",
            400, true},
        RequestCase{"a length beyond any number",
                    "POST /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                    "99999999999999999999999\r\n\r\n",
                    413, true},
        RequestCase{
            "a body over 64 KiB",
            "POST /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 65537\r\n\r\n",
            413, true},
        RequestCase{"a chunked body",
                    "POST /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: "
                    "chunked\r\n\r\n0\r\n\r\n",
                    411, true},
        RequestCase{"an unknown expectation",
                    "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: tea\r\n\r\n",
                    417, true},
        RequestCase{"a request line over 8 KiB", Get("/" + std::string(9000, 'a')), 414, true},
        RequestCase{"a head over 16 KiB",
                    "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\nX: " +
                        std::string(17000, 'a') + "\r\n\r\n",
                    431, true},
        RequestCase{"more than 100 fields",
                    [] {
                      std::string request =
                          "GET /api/ets2/telemetry HTTP/1.1\r\nHost: 127.0.0.1\r\n";
                      for (int i = 0; i < 101; ++i) request += "X-" + std::to_string(i) + ": 1\r\n";
                      return request + "\r\n";
                    }(),
                    431, true}));

TEST(Requests, AFailingDocumentIs500AndTheConnectionServesOn) {
  std::atomic<bool> fail{true};
  RunningServer server(AnyLoopbackPort(), {}, [&] {
    if (fail) throw std::runtime_error("no frame");
    return kDocument;
  });
  HttpTestClient client(server.Port());
  const auto failed = client.Exchange(GetRequest());
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->status, 500);
  fail = false;
  ExpectDocument(client.Exchange(GetRequest()));
}

}  // namespace
}  // namespace dashwatch::plugin::testing
