// A poll cycle's reading of the fetched body: the texts in the order made, the values the cue
// steps get, the error that ends the reads, and the co-driver's readings last; whole cycles
// against a real HTTP server on loopback.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RawPort.h"
#include "RecordingViews.h"
#include "ServedBodies.h"
#include "telemetry/ConversionError.h"
#include "telemetry/PollCycle.h"
#include "telemetry/TelemetryFetcher.h"

namespace dashwatch::telemetry {
namespace {

using testing::ChunkedBody;
using testing::EventLog;
using testing::kConnectedOnly;
using testing::kNotFound;
using testing::kWorkedExampleCycle;
using testing::Serves;
using testsupport::LoopbackServer;
using testsupport::RawPort;

// Whole cycles: the texts and cue steps in the order they happen, and the error that leaves.
struct CycleCase {
  const char* name;
  LoopbackServer::Handler handler;
  // The complete list of expected events. The comparison is for equality, so an extra, missing or
  // reordered event fails the row.
  EventLog events;
  // The text of the conversion error that ended the reads. Rows that leave it out expect no error,
  // even where no document could be read.
  std::optional<std::string> error = std::nullopt;
};

class CycleCases : public ::testing::TestWithParam<CycleCase> {};

TEST_P(CycleCases, ShowTheTextsAndRunTheStepsInOrder) {
  LoopbackServer server(GetParam().handler);
  TelemetryFetcher fetcher;
  // The cycle returns its results as a value, and CycleEvents turns that into the list of events
  // to compare.
  const CycleReading reading = RunPollCycle(LoopbackServer::Address(), server.Port(), fetcher);
  std::optional<std::string> error;
  if (reading.conversionError) error = reading.conversionError->what();
  EXPECT_EQ(testing::CycleEvents(reading), GetParam().events);
  EXPECT_EQ(error, GetParam().error);
}

// The rows fall into groups. An answer without a usable body shows not found; a body that is no
// complete JSON object shows connected and no error; a member of the wrong type ends the reads
// with an error. Events from before the error remain: without 'navigation' the first 8 of the
// worked example are still expected. In the invalid UTF-8 row, substr(1) drops the opening brace
// so that a "game" member can be put in front.
INSTANTIATE_TEST_SUITE_P(
    Table, CycleCases,
    ::testing::Values(
        CycleCase{"Document", Serves(testing::kWorkedExample), kWorkedExampleCycle},
        CycleCase{"DocumentWithLineBreak", Serves(std::string(testing::kWorkedExample) + "\r\n"),
                  kWorkedExampleCycle},
        CycleCase{
            "ChunkedDocument",
            [](const auto&, auto& response) { ChunkedBody(response, testing::kWorkedExample, 7); },
            kWorkedExampleCycle},
        CycleCase{"NoContent", Serves("", 204), kNotFound},
        CycleCase{"EmptyOk", Serves(""), kNotFound},
        CycleCase{"NotFound", Serves(testing::kWorkedExample, 404), kNotFound},
        CycleCase{"ServerError", Serves(testing::kWorkedExample, 500), kNotFound},
        CycleCase{"Redirect", [](const auto&, auto& response) { response.set_redirect("/x", 301); },
                  kNotFound},
        CycleCase{"Null", Serves("null"), kConnectedOnly},
        CycleCase{"EmptyArray", Serves("[]"), kConnectedOnly},
        CycleCase{"UnfinishedObject", Serves("{\"truck\":{\"speed\":87"), kConnectedOnly},
        CycleCase{"InvalidUtf8InAMemberNotRead",
                  Serves("{\"game\":{\"city\":\"\xE9t\xE9\"}," +
                         std::string(testing::kWorkedExample).substr(1)),
                  kWorkedExampleCycle},
        CycleCase{"SpeedAsString",
                  Serves(testing::WorkedExampleWith("\"speed\":87.6543", "\"speed\":\"87.6\"")),
                  kConnectedOnly, "'\"87.6\"' is not a floating-point number"},
        CycleCase{"NavigationMissing",
                  Serves(testing::WorkedExampleWith(",\"navigation\":{\"speedLimit\":90.0}", "")),
                  EventLog(kWorkedExampleCycle.begin(), kWorkedExampleCycle.begin() + 8),
                  "The telemetry has no 'navigation'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cycle, NoServerShowsNotFoundAndTouchesNothingElse) {
  const RawPort closed(false);
  TelemetryFetcher fetcher;
  const CycleReading reading = RunPollCycle("http://127.0.0.1", closed.Port(), fetcher);
  EXPECT_EQ(testing::CycleEvents(reading), kNotFound);
  // Empty rather than a placement of zeros, which could be taken for a real position.
  EXPECT_EQ(reading.placement, std::nullopt);
}

TEST(PollCycleTrip, FollowsTheTripLastWithTheCyclesDocument) {
  // Puts a "game" member before "navigation" and a distance at its start. The speed limit of 90
  // stays in place, so the readouts' events are those of the unchanged example.
  const std::string body = testing::WorkedExampleWith(
      R"("navigation":{)", R"("game":{"paused":true},"navigation":{"estimatedDistance":1500,)");
  const CycleReading reading = ReadFetchedBody(body);

  // Every step of the worked example's cycle, then the trip. (The gradient's entry prints
  // a float in the process locale, so the comparison starts after it.)
  const testing::EventLog events = testing::CycleEvents(reading);
  // Has to stop the test on a mismatch: with fewer than three events, end() - 3 below would point
  // before the start.
  ASSERT_EQ(events.size(), testing::kWorkedExampleCycle.size());
  // The speed 87.6543 reaches the check as 87, cut and not rounded to 88.
  EXPECT_EQ(testing::EventLog(events.end() - 3, events.end()),
            (testing::EventLog{"Limit= 90", "CheckLimitChange(90)", "CheckOverSpeed(87,90)"}));
  // Members not set here keep their defaults, so the comparison also shows that nothing else was
  // filled in.
  TripReadings trip;
  trip.paused = true;
  trip.fuelLitres = 432.6;  // the readouts' own fuel member
  // The document's 1500 is in metres, and 1500 / 1000 gives 1.5 km.
  trip.routeKm = 1.5;
  EXPECT_EQ(reading.trip, trip);
}

TEST(PollCycleTrip, ACycleThatEndsEarlierHasNoTrip) {
  // The first two rows stop without an error, as there is no object to read. The other two stop
  // with one: a string stands in place of the speed, which is read early, or of the limit, which
  // comes late.
  const struct {
    const char* name;
    std::string body;
    bool fails;
  } cases[] = {
      {"no answer", "", false},
      {"not a document", "[1]", false},
      {"a readout that does not convert", testing::WorkedExampleWith("87.6543", "\"x\""), true},
      {"a limit that does not convert", testing::WorkedExampleWith("90.0", "\"\""), true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const CycleReading reading = ReadFetchedBody(row.body);
    // Tells the two ways of stopping apart; the trip must be empty after either, never partly
    // filled.
    EXPECT_EQ(reading.conversionError.has_value(), row.fails);
    EXPECT_EQ(reading.trip, std::nullopt);
  }
}

}  // namespace
}  // namespace dashwatch::telemetry
