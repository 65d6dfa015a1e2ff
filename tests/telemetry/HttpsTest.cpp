// https is fetched through the platform's TLS (OpenSSL on Linux, Schannel on Windows, so that
// Windows' own certificate store applies). A plain-HTTP server shows that a TLS handshake was
// tried: the fetch fails in the handshake (Wine's Schannel waits for it until the time limit),
// not as a scheme that was never built in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "telemetry/TelemetryFetcher.h"

namespace dashwatch::telemetry {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Field;
using ::testing::HasSubstr;

TEST(HttpsFetch, AnHttpsAddressIsFetchedOverTls) {
  testsupport::LoopbackServer plainHttp([](const httplib::Request&, httplib::Response& response) {
    response.set_content("{}", "application/json");
  });
  TelemetryFetcher fetcher;
  EXPECT_EQ(fetcher.FetchTelemetry(BuildTelemetryUrl("https://127.0.0.1", plainHttp.Port())), "");
  EXPECT_THAT(fetcher.LastFailure(),
              AnyOf(AllOf(Field(&FetchFailure::kind, FetchFailureKind::Other),
                          Field(&FetchFailure::libcurlText, HasSubstr("SSL"))),
                    Field(&FetchFailure::kind, FetchFailureKind::TimedOut),
                    Field(&FetchFailure::kind, FetchFailureKind::ConnectTimedOut)));
}

}  // namespace
}  // namespace dashwatch::telemetry
