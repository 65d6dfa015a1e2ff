// The server's game-time dates. The seconds are worked out by hand from the proleptic
// Gregorian calendar; 9999-12-31T23:59:59 is 3,652,058 days and 86,399 s after 0001-01-01.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "telemetry/GameTimeText.h"

namespace dashwatch::telemetry {
namespace {

constexpr long long kDay = 86400;

TEST(GameTimeText, ReadsDatesSinceYearOne) {
  const struct {
    const char* text;
    long long seconds;
  } cases[] = {
      {"0001-01-01T00:00:00Z", 0},
      {"0001-01-01T00:45:00Z", 2700},
      {"0001-01-02T03:10:00Z", 97800},             // more than a day
      {"0001-02-01T00:00:00Z", 31 * kDay},         // a month
      {"0001-03-01T00:00:00Z", (31 + 28) * kDay},  // year 1 has no 29 February
      {"0001-12-31T23:59:59Z", 365 * kDay - 1},
      {"0002-01-01T00:00:00Z", 365 * kDay},
      {"0004-02-29T00:00:00Z", (3 * 365 + 31 + 28) * kDay},  // year 4 has one
      {"0005-01-01T00:00:00Z", (4 * 365 + 1) * kDay},
      {"2000-03-01T00:00:00Z", 730179 * kDay},  // 2000 is a leap year (divisible by 400)
      {"9999-12-31T23:59:59Z", 3652058 * kDay + 86399},
      {"0001-01-01T00:00:59.999Z", 59},  // a fraction is dropped, never rounded up
      {"0001-01-01T00:00:01.5Z", 1},
      {"0001-01-01T00:00:01.000000000001Z", 1},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(ParseGameTime(row.text), GameSeconds{row.seconds}) << row.text;
  }
}

TEST(GameTimeText, AnythingButSuchADateIsEmpty) {
  const char* const cases[] = {
      "",
      "0001-01-01",
      "0001-01-01T00:00:00",  // no zone: the server always writes 'Z'
      "0001-01-01T00:00:00z",
      "0001-01-01T00:00:00+00:00",
      "0001-01-01 00:00:00Z",
      "0001-01-01T00:00:00Z ",
      " 0001-01-01T00:00:00Z",
      "0001-01-01T00:00:00ZZ",
      "0001-01-01T00:00:00.Z",
      "0001-01-01T00:00:00,5Z",
      "0001-01-01T00:00:00.5",
      "1-01-01T00:00:00Z",
      "00001-01-01T00:00:00Z",
      "0001-1-01T00:00:00Z",
      "+001-01-01T00:00:00Z",
      "0001-01-01T0:00:00Z",
      "000a-01-01T00:00:00Z",
      "0001-0a-01T00:00:00Z",
      "0001-01-01T-1:00:00Z",
      "0001-01-01T00:00:0xZ",
      "0000-12-31T00:00:00Z",  // before the count starts
      "0001-13-01T00:00:00Z",
      "0001-00-01T00:00:00Z",
      "0001-01-00T00:00:00Z",
      "0001-01-32T00:00:00Z",
      "0001-02-29T00:00:00Z",
      "1900-02-29T00:00:00Z",  // divisible by 100, not by 400
      "0004-02-30T00:00:00Z",
      "0001-04-31T00:00:00Z",
      "0001-01-01T24:00:00Z",
      "0001-01-01T00:60:00Z",
      "0001-01-01T00:00:60Z",  // no leap seconds in game time
      "\"0001-01-01T00:00:00Z\"",
      "0001-01-01T00:00:00Z\n",
  };
  for (const char* text : cases) {
    EXPECT_EQ(ParseGameTime(text), std::nullopt) << '"' << text << '"';
  }
  EXPECT_EQ(ParseGameTime(std::string("0001-01-01T00:00:00Z\0", 21)), std::nullopt);
}

}  // namespace
}  // namespace dashwatch::telemetry
