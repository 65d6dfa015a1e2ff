// The fetch against a real HTTP server on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "LoopbackServer.h"
#include "RawPort.h"
#include "RecordingViews.h"
#include "ServedBodies.h"
#include "telemetry/FetchFailureText.h"
#include "telemetry/TelemetryFetcher.h"

namespace dashwatch::telemetry {

// Test messages show a failure in the probe's words.
void PrintTo(const FetchFailure& failure, std::ostream* out) {
  *out << "{" << static_cast<int>(failure.kind) << ", \"" << DescribeFetchFailure(failure) << "\"}";
}

namespace {

using Kind = FetchFailureKind;

using testing::ChunkedBody;
using testsupport::LoopbackServer;
using testsupport::RawPort;

constexpr const char* kPath = "/api/ets2/telemetry";
// 4 MiB, or 4,194,304 bytes. The cases below serve exactly this many bytes and one more, so a cap
// changed in the fetcher has to be changed here too.
constexpr std::size_t kCap = 4 * 1024 * 1024;

// One row of the table: what the server answers and what the fetcher must make of it. The name
// becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct FetchCase {
  const char* name;
  LoopbackServer::Handler handler;
  // The text FetchTelemetry must return, empty when the fetch fails. It goes with the failure
  // below, where {} stands for a fetch that succeeded.
  std::string body;
  FetchFailure failure;
};

class FetchCases : public ::testing::TestWithParam<FetchCase> {};

// Runs one row against its own server and a new fetcher, so no cookie, connection or failure
// carries over from another row.
TEST_P(FetchCases, GiveTheBodyOnlyFor2xxAndSayWhyNot) {
  LoopbackServer server(GetParam().handler);
  TelemetryFetcher fetcher;
  const std::string body =
      fetcher.FetchTelemetry(BuildTelemetryUrl(LoopbackServer::Address(), server.Port()));
  // The size is compared first because it prints as two short numbers; the contents go through
  // EXPECT_TRUE, which keeps a 4 MiB body out of the failure message.
  EXPECT_EQ(body.size(), GetParam().body.size());
  EXPECT_TRUE(body == GetParam().body);
  EXPECT_EQ(fetcher.LastFailure(), GetParam().failure);
  // Nothing is requested but the telemetry path: a redirect is not followed.
  for (const auto& seen : server.Seen()) EXPECT_EQ(seen.path, kPath);
}

// The rows pair statuses and body sizes with outcomes. A 2xx without a body is still a failure,
// NoBody, that keeps its status. In the last row the stray byte FF becomes the three bytes EF BF
// BD, the replacement character, so a body of 5 bytes comes back as 7.
INSTANTIATE_TEST_SUITE_P(
    Table, FetchCases,
    ::testing::Values(
        FetchCase{"Document",
                  [](const auto&, auto& response) {
                    response.set_content(testing::kWorkedExample, "application/json");
                  },
                  testing::kWorkedExample,
                  {}},
        FetchCase{"NoContent",
                  [](const auto&, auto& response) { response.status = 204; },
                  "",
                  {.kind = Kind::NoBody, .httpStatus = 204}},
        FetchCase{"EmptyOk",
                  [](const auto&, auto& response) { response.set_content("", "text/plain"); },
                  "",
                  {.kind = Kind::NoBody, .httpStatus = 200}},
        FetchCase{"NotFound",
                  [](const auto&, auto& response) {
                    // The 404 carries a complete, valid document, so the empty result shows that
                    // the status decides and not the content.
                    response.status = 404;
                    response.set_content(testing::kWorkedExample, "application/json");
                  },
                  "",
                  {.kind = Kind::HttpStatus, .httpStatus = 404}},
        FetchCase{"ServerError",
                  [](const auto&, auto& response) {
                    response.status = 500;
                    response.set_content("oops", "text/plain");
                  },
                  "",
                  {.kind = Kind::HttpStatus, .httpStatus = 500}},
        FetchCase{"Redirect",
                  [](const auto&, auto& response) { response.set_redirect("/elsewhere", 302); },
                  "",
                  {.kind = Kind::HttpStatus, .httpStatus = 302}},
        FetchCase{
            "Chunked",
            [](const auto&, auto& response) { ChunkedBody(response, testing::kWorkedExample, 50); },
            testing::kWorkedExample,
            {}},
        FetchCase{"ExactlyTheCap",
                  [](const auto&, auto& response) {
                    // The largest body that must still be accepted: the cap is inclusive.
                    response.set_content(std::string(kCap, ' '), "text/plain");
                  },
                  std::string(kCap, ' '),
                  {}},
        FetchCase{"OverTheCapWithLength",
                  [](const auto&, auto& response) {
                    // One byte more than the cap. set_content announces a Content-Length, so the
                    // excess can be known before the body arrives.
                    response.set_content(std::string(kCap + 1, ' '), "text/plain");
                  },
                  "",
                  {.kind = Kind::BodyOverCap}},
        FetchCase{"OverTheCapChunked",
                  [](const auto&, auto& response) {
                    // The same excess without an announced length: a chunked answer has no
                    // Content-Length, so the size shows only while the body is being received.
                    // Both ways must end in BodyOverCap with an empty result.
                    ChunkedBody(response, std::string(kCap + 1, ' '), 64 * 1024);
                  },
                  "",
                  {.kind = Kind::BodyOverCap}},
        FetchCase{
            "InvalidUtf8IsReplaced",
            [](const auto&, auto& response) { response.set_content("{\"\xff\"}", "text/plain"); },
            "{\"\xEF\xBF\xBD\"}",
            {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fetches twice through one fetcher and then compares what the server recorded: the fixed request
// headers on both requests, the cookie on the second alone, and one connection for the two.
TEST(Fetch, SendsTheRequestAsSpecifiedAndKeepsCookiesAndConnection) {
  LoopbackServer server([](const auto& request, auto& response) {
    // The cookie is set only for a request that brings none, so the first answer sets it and the
    // second request has to return it.
    if (!request.has_header("Cookie")) response.set_header("Set-Cookie", "session=abc123; Path=/");
    response.set_content("{}", "application/json");
  });
  TelemetryFetcher fetcher;
  const std::string url = BuildTelemetryUrl(LoopbackServer::Address(), server.Port());
  ASSERT_EQ(fetcher.FetchTelemetry(url), "{}");
  ASSERT_EQ(fetcher.FetchTelemetry(url), "{}");

  const auto seen = server.Seen();
  // Must stop the test on a mismatch, because seen[0] and seen[1] are indexed below.
  ASSERT_EQ(seen.size(), 2U);
  for (const auto& request : seen) {
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.version, "HTTP/1.1");
    // Exactly one Accept header: a default one sent beside the fetcher's own would make the count
    // 2.
    EXPECT_EQ(request.headers.count("Accept"), 1U);
    EXPECT_EQ(request.headers.find("Accept")->second, "text/html, */*");
    EXPECT_EQ(request.headers.find("User-Agent")->second, "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(request.headers.find("Host")->second, "127.0.0.1:" + server.Port());
  }
  EXPECT_EQ(seen[0].headers.count("Cookie"), 0U);
  // An assertion rather than an expectation, since the next line dereferences the header that was
  // found. Just the name and value come back; the Path attribute stays with the client.
  ASSERT_EQ(seen[1].headers.count("Cookie"), 1U);
  EXPECT_EQ(seen[1].headers.find("Cookie")->second, "session=abc123");
  // The client's port identifies the TCP connection; a reconnect would normally come from another
  // port.
  EXPECT_EQ(seen[1].remotePort, seen[0].remotePort) << "the connection was not kept";
}

// A server that sets 50 new cookies on every answer: the store stays within its limits
// however long it goes on, and a cookie set afterwards is still sent.
TEST(Fetch, CookieStoreStaysWithinItsLimitsAgainstAServerThatSetsNewCookiesOnEveryAnswer) {
  // Numbers the answers so that cookie names differ between them, as in c0_0 to c0_49 and then
  // c1_0. With repeated names a new cookie would replace an old one and the store would not grow.
  // Atomic because the handler may run on a server thread.
  std::atomic<int> answers{0};
  LoopbackServer server([&answers](const auto&, auto& response) {
    const int answer = answers++;
    for (int i = 0; i < 50; ++i) {
      response.set_header("Set-Cookie", "c" + std::to_string(answer) + "_" + std::to_string(i) +
                                            "=" + std::string(40, 'x') + "; Path=/");
    }
    response.set_content("{}", "application/json");
  });
  TelemetryFetcher fetcher;
  const std::string url = BuildTelemetryUrl(LoopbackServer::Address(), server.Port());
  std::size_t mostCookies = 0;
  std::size_t mostBytes = 0;
  // 3000 answers with 50 cookies each offer 150,000 cookies, far more than the 200 allowed below.
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(fetcher.FetchTelemetry(url), "{}") << DescribeFetchFailure(fetcher.LastFailure());
    const auto stored = fetcher.StoredCookies();
    // The peaks are tracked after each fetch, so a store that overshoots for a while and shrinks
    // again is still caught.
    mostCookies = std::max(mostCookies, stored.count);
    mostBytes = std::max(mostBytes, stored.bytes);
  }
  EXPECT_LE(mostCookies, 200U);
  EXPECT_LE(mostBytes, 256U * 1024U);
  const auto seen = server.Seen();
  // Without this a store that drops everything would pass the limits above. The first request can
  // have no cookie yet, and the bound of 2000 out of 3000 leaves room for more such requests.
  EXPECT_GT(std::count_if(seen.begin(), seen.end(),
                          [](const auto& request) { return request.headers.count("Cookie") > 0; }),
            2000)
      << "cookies are no longer kept at all";
  std::cout << "at most " << mostCookies << " cookies, " << mostBytes << " bytes\n";
}

TEST(Fetch, RefusedConnectionFailsAndTheNextFetchWorksAgain) {
  LoopbackServer server([](const auto&, auto& response) { response.set_content("{}", "a/b"); });
  const RawPort closed(false);
  TelemetryFetcher fetcher;
  // The same fetcher is used for both addresses, so a failed connection must not spoil the fetch
  // that follows.
  EXPECT_EQ(fetcher.FetchTelemetry(BuildTelemetryUrl("http://127.0.0.1", closed.Port())), "");
  EXPECT_EQ(fetcher.LastFailure(), FetchFailure{.kind = Kind::ConnectionRefused});
  EXPECT_EQ(fetcher.FetchTelemetry(BuildTelemetryUrl(LoopbackServer::Address(), server.Port())),
            "{}");
  // A success has to reset the failure; otherwise the refused connection would still be reported.
  EXPECT_EQ(fetcher.LastFailure(), FetchFailure{});
}

TEST(Fetch, ServerThatNeverAnswersRunsIntoTheTimeLimit) {
  const RawPort silent(true);
  TelemetryFetcher fetcher;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(fetcher.FetchTelemetry(BuildTelemetryUrl("http://127.0.0.1", silent.Port())), "");
  // TimedOut and not ConnectTimedOut: the connection itself is made and the wait is for the
  // answer. The two kinds have different words in the table further down.
  EXPECT_EQ(fetcher.LastFailure(), FetchFailure{.kind = Kind::TimedOut});
  // A generous bound: only shows that a limit exists at all.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(Fetch, AddressesThatAreNoWebAddressFailQuietly) {
  LoopbackServer server([](const auto&, auto& response) { response.set_content("{}", "a/b"); });
  // The server really listens on the port that is joined to these addresses, so a fetcher that
  // trimmed the spaces would get "{}" and fail the test. The '#' after the file path turns the
  // joined port and telemetry path into a fragment, which leaves a URL that names the file alone.
  const struct {
    std::string address;
    Kind failure;
  } cases[] = {
      {"http://127.0.0.1 ", Kind::MalformedUrl},  // used with its space, as typed
      {" http://127.0.0.1", Kind::MalformedUrl},
      {"http://127.0.0.1/\r\nX-Injected: 1\r\n", Kind::MalformedUrl},
      {"file:///etc/hostname#", Kind::UnsupportedProtocol},
      {"ftp://127.0.0.1", Kind::UnsupportedProtocol},
      {"dict://127.0.0.1", Kind::UnsupportedProtocol},
  };
  TelemetryFetcher fetcher;
  for (const auto& c : cases) {
    EXPECT_EQ(fetcher.FetchTelemetry(BuildTelemetryUrl(c.address, server.Port())), "") << c.address;
    EXPECT_EQ(fetcher.LastFailure(), FetchFailure{.kind = c.failure}) << c.address;
  }
  // Checked after the loop, so it covers the whole table: not one of the addresses may lead to a
  // request.
  EXPECT_TRUE(server.Seen().empty());
}

// The probe's words for every kind of failure, which its output keeps.
TEST(DescribeFetchFailure, GivesTheProbesWordsForEveryKind) {
  // A default FetchFailure, meaning success, gives an empty text. The status appears in the words
  // for HttpStatus and NoBody, while Other passes libcurl's text through unchanged.
  const std::pair<FetchFailure, std::string> table[] = {
      {{}, ""},
      {{.kind = Kind::ConnectTimedOut}, "timed out after 1 s while connecting"},
      {{.kind = Kind::TimedOut}, "timed out after 2 s"},
      {{.kind = Kind::BodyOverCap}, "body over 4 MiB"},
      {{.kind = Kind::ConnectionRefused}, "connection refused"},
      {{.kind = Kind::HostNotFound}, "host not found"},
      {{.kind = Kind::MalformedUrl}, "malformed URL"},
      {{.kind = Kind::UnsupportedProtocol}, "unsupported protocol"},
      {{.kind = Kind::EmptyReply}, "empty reply"},
      {{.kind = Kind::HttpStatus, .httpStatus = 404}, "HTTP status 404"},
      {{.kind = Kind::HttpStatus, .httpStatus = 302}, "HTTP status 302"},
      {{.kind = Kind::NoBody, .httpStatus = 204}, "no body (HTTP status 204)"},
      {{.kind = Kind::Other, .libcurlText = "Transferred a partial file"},
       "Transferred a partial file"},
  };
  for (const auto& [failure, words] : table) EXPECT_EQ(DescribeFetchFailure(failure), words);
}

TEST(Fetch, UrlIsJoinedExactly) {
  EXPECT_EQ(BuildTelemetryUrl("http://127.0.0.1", "25555"),
            "http://127.0.0.1:25555/api/ets2/telemetry");
  // Nothing is trimmed or escaped: the spaces around both parts stay where they were typed, with
  // the colon between them.
  EXPECT_EQ(BuildTelemetryUrl(" http://host ", " 80 "), " http://host : 80 /api/ets2/telemetry");
  EXPECT_EQ(BuildTelemetryUrl("http://\xE4\xBE\x8B.jp", "8080"),
            "http://\xE4\xBE\x8B.jp:8080/api/ets2/telemetry");
  // Empty parts are not refused here; the result is just the colon and the path, and rejecting it
  // is left to the fetch.
  EXPECT_EQ(BuildTelemetryUrl("", ""), ":/api/ets2/telemetry");
}

}  // namespace
}  // namespace dashwatch::telemetry
