// The co-driver's reads: each member present, missing, "", malformed, out of range, and
// whole objects missing; then where the poll cycle hands them on.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "RecordingViews.h"
#include "telemetry/ConversionError.h"
#include "telemetry/TelemetryDocument.h"
#include "telemetry/TripReader.h"

namespace dashwatch::telemetry {

template <typename T>
void PrintField(std::ostream* out, const char* name, const std::optional<T>& value) {
  *out << name << '=';
  if (!value) {
    *out << "- ";
  } else if constexpr (std::is_same_v<T, GameSeconds>) {
    *out << value->count() << "s ";
  } else {
    *out << *value << ' ';
  }
}

void PrintTo(const TripReadings& trip, std::ostream* out) {
  PrintField(out, "connected", trip.connected);
  PrintField(out, "paused", trip.paused);
  PrintField(out, "gameTime", trip.gameTime);
  PrintField(out, "timeScale", trip.timeScale);
  PrintField(out, "untilRestStop", trip.untilRestStop);
  PrintField(out, "fuelLitres", trip.fuelLitres);
  PrintField(out, "litresPerKm", trip.litresPerKm);
  PrintField(out, "fuelWarningOn", trip.fuelWarningOn);
  PrintField(out, "jobRemaining", trip.jobRemaining);
  PrintField(out, "jobDeadline", trip.jobDeadline);
  PrintField(out, "routeTime", trip.routeTime);
  PrintField(out, "routeKm", trip.routeKm);
}

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

// The co-driver's members as a server writes them.
const std::vector<std::pair<std::string, Members>> kTripObjects = {
    {"game",
     {{"connected", "true"},
      {"paused", "false"},
      {"time", R"("0001-01-05T05:11:00Z")"},
      {"timeScale", "19.0"},
      {"nextRestStopTime", R"("0001-01-01T00:45:00Z")"}}},
    {"truck", {{"fuel", "211.0"}, {"fuelAverageConsumption", "0.5"}, {"fuelWarningOn", "false"}}},
    {"job",
     {{"remainingTime", R"("0001-01-01T06:13:00Z")"},
      {"deadlineTime", R"("0001-01-05T11:24:00Z")"}}},
    {"navigation",
     {{"estimatedTime", R"("0001-01-01T05:12:48Z")"}, {"estimatedDistance", "391000.0"}}},
};

constexpr long long kHour = 3600;
constexpr long long kDay = 24 * kHour;

TripReadings TripOfTheObjects() {
  TripReadings trip;
  trip.connected = true;
  trip.paused = false;
  trip.gameTime = GameSeconds{4 * kDay + 5 * kHour + 11 * 60};
  trip.timeScale = 19.0;
  trip.untilRestStop = GameSeconds{45 * 60};
  trip.fuelLitres = 211.0;
  trip.litresPerKm = 0.5;
  trip.fuelWarningOn = false;
  trip.jobRemaining = GameSeconds{6 * kHour + 13 * 60};
  trip.jobDeadline = GameSeconds{4 * kDay + 11 * kHour + 24 * 60};
  trip.routeTime = GameSeconds{5 * kHour + 12 * 60 + 48};
  trip.routeKm = 391.0;
  return trip;
}

// The objects with one member's value replaced, or the member left out where `json` is
// empty. An empty member name stands for the whole object.
std::string TripDocument(const std::string& object = "", const std::string& member = "",
                         const std::optional<std::string>& json = std::nullopt) {
  std::string out = "{";
  for (const auto& [name, members] : kTripObjects) {
    std::string text = "{";
    for (const auto& [key, value] : members) {
      const bool replaced = name == object && key == member;
      if (replaced && !json) continue;
      if (text.size() > 1) text += ',';
      text += '"' + key + "\":" + (replaced ? *json : value);
    }
    text += '}';
    if (name == object && member.empty()) {
      if (!json) continue;
      text = *json;
    }
    if (out.size() > 1) out += ',';
    out += '"' + name + "\":" + text;
  }
  return out + '}';
}

template <typename T>
TripReadings TripWith(std::optional<T> TripReadings::*field,
                      std::type_identity_t<std::optional<T>> value) {
  TripReadings trip = TripOfTheObjects();
  trip.*field = value;
  return trip;
}

TripReadings ReadTripOf(const std::string& body) {
  auto document = TelemetryDocument::Parse(body);
  if (!document) throw std::logic_error("not a document: " + body);
  return ReadTrip(*document);
}

TEST(TripReader, ReadsEveryMemberOfAWholeDocument) {
  EXPECT_EQ(ReadTripOf(TripDocument()), TripOfTheObjects());
  EXPECT_EQ(ReadTripOf("{}"), TripReadings{});
}

struct MemberCase {
  const char* object;
  const char* member;
  std::optional<std::string> json;  // empty: the member is left out
  TripReadings expected;
};

constexpr auto kMissing = std::nullopt;
constexpr std::nullopt_t kEmpty = std::nullopt;

TEST(TripReader, EachMemberReadsOrStaysEmptyOnItsOwn) {
  using T = TripReadings;
  const MemberCase cases[] = {
      // Flags: only JSON's true and false.
      {"game", "connected", "false", TripWith(&T::connected, false)},
      {"game", "connected", kMissing, TripWith(&T::connected, kEmpty)},
      {"game", "connected", R"("")", TripWith(&T::connected, kEmpty)},
      {"game", "connected", R"("true")", TripWith(&T::connected, kEmpty)},
      {"game", "connected", "1", TripWith(&T::connected, kEmpty)},
      {"game", "connected", "null", TripWith(&T::connected, kEmpty)},
      {"game", "paused", "true", TripWith(&T::paused, true)},
      {"game", "paused", R"("")", TripWith(&T::paused, kEmpty)},
      {"truck", "fuelWarningOn", "true", TripWith(&T::fuelWarningOn, true)},
      {"truck", "fuelWarningOn", kMissing, TripWith(&T::fuelWarningOn, kEmpty)},
      {"truck", "fuelWarningOn", "0", TripWith(&T::fuelWarningOn, kEmpty)},
      // Times and durations, some of more than a day.
      {"game", "time", kMissing, TripWith(&T::gameTime, kEmpty)},
      {"game", "time", R"("")", TripWith(&T::gameTime, kEmpty)},
      {"game", "time", R"("yesterday")", TripWith(&T::gameTime, kEmpty)},
      {"game", "time", "363060", TripWith(&T::gameTime, kEmpty)},
      {"game", "nextRestStopTime", R"("0001-01-02T03:10:00Z")",
       TripWith(&T::untilRestStop, GameSeconds{97800})},
      {"game", "nextRestStopTime", R"("0001-01-01T00:00:00Z")",
       TripWith(&T::untilRestStop, GameSeconds{0})},
      {"game", "nextRestStopTime", R"("0001-01-01T00:45:00")", TripWith(&T::untilRestStop, kEmpty)},
      {"game", "nextRestStopTime", R"("")", TripWith(&T::untilRestStop, kEmpty)},
      {"job", "remainingTime", R"("0001-02-01T00:00:00Z")",
       TripWith(&T::jobRemaining, GameSeconds{31 * kDay})},
      {"job", "remainingTime", R"("")", TripWith(&T::jobRemaining, kEmpty)},
      {"job", "remainingTime", "{}", TripWith(&T::jobRemaining, kEmpty)},
      {"job", "deadlineTime", R"("0001-13-01T00:00:00Z")", TripWith(&T::jobDeadline, kEmpty)},
      {"job", "deadlineTime", kMissing, TripWith(&T::jobDeadline, kEmpty)},
      {"navigation", "estimatedTime", R"("0001-01-03T00:00:00Z")",
       TripWith(&T::routeTime, GameSeconds{2 * kDay})},
      {"navigation", "estimatedTime", R"("")", TripWith(&T::routeTime, kEmpty)},
      // Numbers, also as a string holding exactly a JSON number.
      {"game", "timeScale", R"("19")", TripWith(&T::timeScale, 19.0)},
      {"game", "timeScale", "0", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", "-1", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", "1e400", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", R"("")", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", R"(" 19")", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", R"("NaN")", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", R"("Infinity")", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", R"("0x13")", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", R"("\u0031")", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", "true", TripWith(&T::timeScale, kEmpty)},
      // Only a speed a game runs its clock at.
      {"game", "timeScale", "0.5", TripWith(&T::timeScale, 0.5)},
      {"game", "timeScale", "1000", TripWith(&T::timeScale, 1000.0)},
      {"game", "timeScale", "0.49", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", "1e-17", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", "1000.5", TripWith(&T::timeScale, kEmpty)},
      {"game", "timeScale", "1e300", TripWith(&T::timeScale, kEmpty)},
      {"truck", "fuel", "0", TripWith(&T::fuelLitres, 0.0)},
      {"truck", "fuel", R"("211.5")", TripWith(&T::fuelLitres, 211.5)},
      {"truck", "fuel", "-0.5", TripWith(&T::fuelLitres, kEmpty)},
      {"truck", "fuel", R"("")", TripWith(&T::fuelLitres, kEmpty)},
      {"truck", "fuel", kMissing, TripWith(&T::fuelLitres, kEmpty)},
      {"truck", "fuelAverageConsumption", "0", TripWith(&T::litresPerKm, kEmpty)},
      {"truck", "fuelAverageConsumption", "0.0", TripWith(&T::litresPerKm, kEmpty)},
      {"truck", "fuelAverageConsumption", "-0.4", TripWith(&T::litresPerKm, kEmpty)},
      {"truck", "fuelAverageConsumption", R"("")", TripWith(&T::litresPerKm, kEmpty)},
      {"truck", "fuelAverageConsumption", "3.8e-1", TripWith(&T::litresPerKm, 0.38)},
      {"navigation", "estimatedDistance", "1500", TripWith(&T::routeKm, 1.5)},
      {"navigation", "estimatedDistance", "0", TripWith(&T::routeKm, 0.0)},
      {"navigation", "estimatedDistance", R"("391000")", TripWith(&T::routeKm, 391.0)},
      {"navigation", "estimatedDistance", "-1", TripWith(&T::routeKm, kEmpty)},
      {"navigation", "estimatedDistance", R"("")", TripWith(&T::routeKm, kEmpty)},
      {"navigation", "estimatedDistance", "[391000]", TripWith(&T::routeKm, kEmpty)},
  };
  for (const MemberCase& row : cases) {
    const std::string body = TripDocument(row.object, row.member, row.json);
    EXPECT_EQ(ReadTripOf(body), row.expected) << body;
  }
}

TEST(TripReader, AnObjectMissingOrOfAnotherKindEmptiesItsMembersOnly) {
  TripReadings noGame = TripOfTheObjects();
  noGame.connected = noGame.paused = std::nullopt;
  noGame.gameTime = noGame.untilRestStop = std::nullopt;
  noGame.timeScale = std::nullopt;
  TripReadings noTruck = TripOfTheObjects();
  noTruck.fuelLitres = noTruck.litresPerKm = std::nullopt;
  noTruck.fuelWarningOn = std::nullopt;
  TripReadings noJob = TripOfTheObjects();
  noJob.jobRemaining = noJob.jobDeadline = std::nullopt;
  TripReadings noRoute = TripOfTheObjects();
  noRoute.routeTime = std::nullopt;
  noRoute.routeKm = std::nullopt;
  const MemberCase cases[] = {
      {"game", "", kMissing, noGame},       {"game", "", "5", noGame},
      {"game", "", R"("")", noGame},        {"truck", "", "[]", noTruck},
      {"truck", "", "null", noTruck},       {"job", "", kMissing, noJob},
      {"job", "", R"("")", noJob},          {"navigation", "", kMissing, noRoute},
      {"navigation", "", "false", noRoute},
  };
  for (const MemberCase& row : cases) {
    const std::string body = TripDocument(row.object, row.member, row.json);
    EXPECT_EQ(ReadTripOf(body), row.expected) << body;
  }
}

// The fuel range stays finite and within what the panel shows, however huge the tank or tiny
// the consumption; at the widest shown it is never short of a route.
TEST(TripReadings, FuelRangeLiesBetweenZeroAndTheWidestShown) {
  const struct {
    const char* body;
    std::optional<double> rangeKm;
    bool shortOfALongerRoute;
  } cases[] = {
      {R"({"truck":{"fuel":300,"fuelAverageConsumption":0.5}})", 600.0, true},
      {R"({"truck":{"fuel":0,"fuelAverageConsumption":0.5}})", 0.0, true},
      {R"({"truck":{"fuel":1e308,"fuelAverageConsumption":1e-10}})", kWidestShownKm, false},
      {R"({"truck":{"fuel":1e308,"fuelAverageConsumption":0}})", std::nullopt, false},
  };
  for (const auto& row : cases) {
    TripReadings trip = ReadTripOf(row.body);
    EXPECT_EQ(FuelRangeKm(trip), row.rangeKm) << row.body;
    trip.routeKm = 2 * kWidestShownKm;
    EXPECT_EQ(RangeShortOfRoute(trip), row.shortOfALongerRoute) << row.body;
  }
}

// The delivery's slack is the deadline less the game's clock less the route's estimate,
// unclamped, whenever the deadline and the clock read; the server's remaining time only
// where they do not. Servers write a remainder that ran out as the zero date, so that one
// tells nothing, while a deadline of the zero date says there is no job.
TEST(TripReadings, DeliverySlackFromTheDeadlineAndTheClockElseTheRemainingTime) {
  constexpr long long kNow = 100 * 60;  // the game's clock, in minutes: day 5, 4:00
  constexpr long long kZeroDate = 0;
  const struct {
    const char* name;
    std::optional<long long> deadline;   // minutes since the zero date
    std::optional<long long> clock;      // likewise
    std::optional<long long> remaining;  // minutes
    long long routeTime;                 // minutes
    std::optional<long long> slack;      // minutes; empty: none
    bool noDelivery;                     // the document says there is none to time
  } cases[] = {
      {"deadline ahead, estimate shorter", kNow + 480, kNow, 480, 180, 300, false},
      {"deadline ahead, estimate longer", kNow + 120, kNow, 120, 180, -60, false},
      {"deadline ahead, remaining the zero date", kNow + 480, kNow, kZeroDate, 180, 300, false},
      {"deadline passed, remaining the zero date", kNow - 60, kNow, kZeroDate, 120, -180, false},
      {"deadline passed, remaining missing", kNow - 60, kNow, std::nullopt, 120, -180, false},
      {"deadline unread, remaining present", std::nullopt, kNow, 240, 180, 60, false},
      {"clock unread, remaining present", kNow + 480, std::nullopt, 240, 180, 60, false},
      {"deadline unread, remaining the zero date", std::nullopt, kNow, kZeroDate, 180, {}, false},
      {"clock unread, remaining the zero date",
       kNow + 480,
       std::nullopt,
       kZeroDate,
       180,
       {},
       false},
      {"nothing of the job reads", std::nullopt, kNow, std::nullopt, 180, {}, false},
      {"no job: the zero date", kZeroDate, kNow, kZeroDate, 180, {}, true},
      {"no job, remaining missing", kZeroDate, kNow, std::nullopt, 180, {}, true},
      {"deadline the zero date, remaining present", kZeroDate, kNow, 240, 180, 60, false},
  };
  const auto minutes = [](std::optional<long long> count) -> std::optional<GameSeconds> {
    if (!count) return std::nullopt;
    return std::chrono::minutes(*count);
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    TripReadings trip;
    trip.jobDeadline = minutes(row.deadline);
    trip.gameTime = minutes(row.clock);
    trip.jobRemaining = minutes(row.remaining);
    trip.routeTime = std::chrono::minutes(row.routeTime);
    trip.routeKm = 300;
    EXPECT_EQ(DeliverySlack(trip), minutes(row.slack));
    EXPECT_EQ(NoDeliveryToTime(trip), row.noDelivery);
    // Without a route there is nothing to time; a route that does not read tells nothing.
    trip.routeKm = 0;
    EXPECT_EQ(DeliverySlack(trip), std::nullopt);
    EXPECT_TRUE(NoDeliveryToTime(trip));
    trip.routeKm = std::nullopt;
    EXPECT_EQ(DeliverySlack(trip), std::nullopt);
    EXPECT_EQ(NoDeliveryToTime(trip), row.noDelivery);
  }
}

}  // namespace
}  // namespace dashwatch::telemetry
