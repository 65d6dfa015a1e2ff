// Every answer of the chaos server (dashwatch-sim --chaos), served on loopback, against the
// dashboard's real fetch and poll cycle: what status panel 0 and the readouts show, why the
// fetch failed, and that the next cycle, answered with the document, reads it normally.
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ChaosAnswer.h"
#include "ChaosServer.h"
#include "DocumentSource.h"
#include "RecordingViews.h"
#include "telemetry/ConversionError.h"
#include "telemetry/FetchFailureText.h"
#include "telemetry/PollCycle.h"
#include "telemetry/TelemetryFetcher.h"

namespace dashwatch::telemetry {

// Test messages show a failure in the probe's words.
void PrintTo(const FetchFailure& failure, std::ostream* out) {
  *out << "{" << static_cast<int>(failure.kind) << ", \"" << DescribeFetchFailure(failure) << "\"}";
}

}  // namespace dashwatch::telemetry

namespace dashwatch::sim {
namespace {

using telemetry::FetchFailure;
using Kind = telemetry::FetchFailureKind;

using telemetry::testing::EventLog;
using telemetry::testing::kConnectedOnly;
using telemetry::testing::kNotFound;
using telemetry::testing::kWorkedExampleCycle;

// The chaos server on a free loopback port, serving the worked example document; its
// first telemetry request gets `first`, every later one the document.
class ServedChaos {
 public:
  explicit ServedChaos(ChaosPick first)
      : documents_(std::make_unique<ReplaySource>(
            std::vector<std::string>{telemetry::testing::kWorkedExample})),
        server_("127.0.0.1", 0, documents_, [this] { return Next(); }),
        first_(first) {
    port_ = server_.Bind();
    if (port_ <= 0) throw std::runtime_error("no loopback port to listen on");
    thread_ = std::thread([this] { server_.Serve(); });
  }
  ~ServedChaos() {
    server_.Stop();
    thread_.join();
  }
  std::string Port() const { return std::to_string(port_); }

 private:
  ChaosPick Next() {
    std::lock_guard<std::mutex> lock(mutex_);
    const ChaosPick pick = first_.value_or(ChaosPick{});
    first_.reset();
    return pick;
  }

  DocumentSource documents_;
  ChaosServer server_;
  std::mutex mutex_;
  std::optional<ChaosPick> first_;
  int port_ = 0;
  std::thread thread_;
};

struct CycleResult {
  EventLog events;
  std::optional<std::string> error;
  FetchFailure failure;
};

CycleResult RunCycle(telemetry::TelemetryFetcher& fetcher, const std::string& port) {
  CycleResult result;
  const telemetry::CycleReading reading =
      telemetry::RunPollCycle("http://127.0.0.1", port, fetcher);
  result.events = telemetry::testing::CycleEvents(reading);
  if (reading.conversionError) result.error = reading.conversionError->what();
  result.failure = fetcher.LastFailure();
  return result;
}

struct ChaosCase {
  ChaosPick pick;
  EventLog events;         // of the cycle that gets the answer; a halting one: its start
  FetchFailure failure;    // why the fetch gave no body
  std::string error = {};  // the end of a halting error's message
};

class ChaosAnswers : public ::testing::TestWithParam<ChaosCase> {};

TEST_P(ChaosAnswers, ShowWhatTheyShouldAndTheNextCycleReadsNormally) {
  const ChaosCase& c = GetParam();
  SCOPED_TRACE(ChaosAnswerName(c.pick.answer));
  ServedChaos server(c.pick);
  telemetry::TelemetryFetcher fetcher;

  const CycleResult first = RunCycle(fetcher, server.Port());
  EXPECT_EQ(first.failure, c.failure);
  if (c.error.empty()) {
    EXPECT_EQ(first.events, c.events);
    EXPECT_EQ(first.error, std::nullopt);
  } else {
    ASSERT_GE(first.events.size(), c.events.size());
    EXPECT_EQ(EventLog(first.events.begin(), first.events.begin() + c.events.size()), c.events);
    ASSERT_TRUE(first.error.has_value()) << "the cycle did not halt";
    EXPECT_TRUE(first.error->ends_with(c.error)) << *first.error;
  }

  const CycleResult next = RunCycle(fetcher, server.Port());
  EXPECT_EQ(next.events, kWorkedExampleCycle);
  EXPECT_EQ(next.error, std::nullopt);
  EXPECT_EQ(next.failure, FetchFailure{});
}

// For NotAnObject, variant 5 wraps the document in an array; for the halting answers the
// variants pick "cruiseControlSpeed" (made a string) and "navigation" (left out).
INSTANTIATE_TEST_SUITE_P(
    Table, ChaosAnswers,
    ::testing::Values(
        ChaosCase{{ChaosAnswer::Document, 0}, kWorkedExampleCycle, {}},
        ChaosCase{{ChaosAnswer::Reshaped, 1}, kWorkedExampleCycle, {}},
        ChaosCase{{ChaosAnswer::Reshaped, 2}, kWorkedExampleCycle, {}},
        ChaosCase{
            {ChaosAnswer::NotFound, 0}, kNotFound, {.kind = Kind::HttpStatus, .httpStatus = 404}},
        ChaosCase{{ChaosAnswer::ServerError, 0},
                  kNotFound,
                  {.kind = Kind::HttpStatus, .httpStatus = 500}},
        ChaosCase{{ChaosAnswer::Unavailable, 0},
                  kNotFound,
                  {.kind = Kind::HttpStatus, .httpStatus = 503}},
        ChaosCase{
            {ChaosAnswer::NoContent, 0}, kNotFound, {.kind = Kind::NoBody, .httpStatus = 204}},
        ChaosCase{{ChaosAnswer::EmptyOk, 0}, kNotFound, {.kind = Kind::NoBody, .httpStatus = 200}},
        ChaosCase{
            {ChaosAnswer::Redirect, 0}, kNotFound, {.kind = Kind::HttpStatus, .httpStatus = 302}},
        ChaosCase{{ChaosAnswer::CutBody, 0},
                  kNotFound,
                  {.kind = Kind::Other, .libcurlText = "Transferred a partial file"}},
        ChaosCase{
            {ChaosAnswer::ResetBeforeStatus, 0},
            kNotFound,
            {.kind = Kind::Other, .libcurlText = "Failure when receiving data from the peer"}},
        ChaosCase{{ChaosAnswer::TooSlow, 0}, kNotFound, {.kind = Kind::TimedOut}},
        ChaosCase{{ChaosAnswer::Dripped, 0}, kWorkedExampleCycle, {}},
        ChaosCase{{ChaosAnswer::OverCap, 0}, kNotFound, {.kind = Kind::BodyOverCap}},
        ChaosCase{{ChaosAnswer::NotJson, 0}, kConnectedOnly, {}},
        ChaosCase{{ChaosAnswer::NotAnObject, 0}, kConnectedOnly, {}},
        ChaosCase{{ChaosAnswer::NotAnObject, 5}, kConnectedOnly, {}},
        ChaosCase{{ChaosAnswer::UnconvertibleValue, 1},
                  {"ConnectionStatus=Server Connected", "Speed= 87"},
                  {},
                  "'\"87.6\"' is not a floating-point number"},
        ChaosCase{{ChaosAnswer::MissingMember, 12},
                  EventLog(kWorkedExampleCycle.begin(), kWorkedExampleCycle.begin() + 8),
                  {},
                  "The telemetry has no 'navigation'"}),
    [](const auto& info) {
      std::string name = ChaosAnswerName(info.param.pick.answer);
      std::erase(name, '-');
      return name + std::to_string(info.index);
    });

// The same seed gives the same answers; halting ones come only when asked for, and rarely.
TEST(ChaosPicker, IsReproducibleAndHaltsOnlyWhenAskedTo) {
  ChaosPicker plain(42, false);
  ChaosPicker again(42, false);
  ChaosPicker halting(42, true);
  int halts = 0;
  std::array<int, kChaosAnswerCount> seen{};
  for (int i = 0; i < 20000; ++i) {
    const ChaosPick a = plain.Next();
    const ChaosPick b = again.Next();
    ASSERT_EQ(a.answer, b.answer);
    ASSERT_EQ(a.variant, b.variant);
    ASSERT_FALSE(IsHalting(a.answer));
    ++seen[static_cast<std::size_t>(a.answer)];
    halts += IsHalting(halting.Next().answer) ? 1 : 0;
  }
  for (int i = 0; i < kChaosAnswerCount; ++i) {
    if (!IsHalting(static_cast<ChaosAnswer>(i))) {
      EXPECT_GT(seen[static_cast<std::size_t>(i)], 0)
          << ChaosAnswerName(static_cast<ChaosAnswer>(i));
    }
  }
  EXPECT_GT(halts, 0);
  EXPECT_LT(halts, 20000 / 50);
}

}  // namespace
}  // namespace dashwatch::sim
