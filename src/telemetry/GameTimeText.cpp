#include "GameTimeText.h"

#include <array>
#include <cstdint>

namespace dashwatch::telemetry {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The separators of "YYYY-MM-DDTHH:MM:SS"; the digits are checked as the fields are read.
constexpr std::size_t kSecondsEnd = 19;

bool HasSeparators(std::string_view text) {
  return text.size() >= kSecondsEnd && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
         text[13] == ':' && text[16] == ':';
}

// The number that the `count` digits at `at` write, or -1 where one of them is not a digit.
int Field(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!IsDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// What follows the seconds: an optional fraction, then 'Z' and nothing more.
bool IsZoneTail(std::string_view tail) {
  std::size_t at = 0;
  if (at < tail.size() && tail[at] == '.') {
    ++at;
    const std::size_t firstDigit = at;
    while (at < tail.size() && IsDigit(tail[at])) ++at;
    if (at == firstDigit) return false;
  }
  return tail.substr(at) == "Z";
}

// The proleptic Gregorian calendar, which the dates follow back to year 1.
bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr std::array<int, 12> kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 12> kDaysBeforeMonth{0,   31,  59,  90,  120, 151,
                                               181, 212, 243, 273, 304, 334};

int DaysInMonth(int year, int month) {
  return month == 2 && IsLeapYear(year) ? 29 : kDaysInMonth[month - 1];
}

// Days from 0001-01-01 to the first of the month.
std::int64_t DaysBefore(int year, int month) {
  const std::int64_t yearsBefore = year - 1;
  const std::int64_t leapDaysBefore = yearsBefore / 4 - yearsBefore / 100 + yearsBefore / 400;
  const int leapDay = month > 2 && IsLeapYear(year) ? 1 : 0;
  return yearsBefore * 365 + leapDaysBefore + kDaysBeforeMonth[month - 1] + leapDay;
}

}  // namespace

std::optional<GameSeconds> ParseGameTime(std::string_view text) {
  if (!HasSeparators(text) || !IsZoneTail(text.substr(kSecondsEnd))) return std::nullopt;
  const int year = Field(text, 0, 4);
  const int month = Field(text, 5, 2);
  const int day = Field(text, 8, 2);
  const int hour = Field(text, 11, 2);
  const int minute = Field(text, 14, 2);
  const int second = Field(text, 17, 2);
  // A field that is not all digits reads as -1, which every range turns away.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  const std::int64_t days = DaysBefore(year, month) + (day - 1);
  return GameSeconds{((days * 24 + hour) * 60 + minute) * 60 + second};
}

}  // namespace dashwatch::telemetry
