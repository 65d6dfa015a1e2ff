#include "GameTimeText.h"

#include <array>
#include <cstdint>

namespace dashwatch::telemetry {
namespace {

// 'd' stands for a digit; every other character must be there as it is.
constexpr std::string_view kLayout = "dddd-dd-ddTdd:dd:dd";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool MatchesLayout(std::string_view text) {
  if (text.size() < kLayout.size()) return false;
  for (std::size_t at = 0; at < kLayout.size(); ++at) {
    const bool fits = kLayout[at] == 'd' ? IsDigit(text[at]) : text[at] == kLayout[at];
    if (!fits) return false;
  }
  return true;
}

// The number that the digits at `at` write; the layout already checked they are digits.
int Field(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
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

int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 to the first of the month.
std::int64_t DaysBefore(int year, int month) {
  const std::int64_t yearsBefore = year - 1;
  std::int64_t days = yearsBefore * 365 + yearsBefore / 4 - yearsBefore / 100 + yearsBefore / 400;
  for (int earlier = 1; earlier < month; ++earlier) days += DaysInMonth(year, earlier);
  return days;
}

}  // namespace

std::optional<GameSeconds> ParseGameTime(std::string_view text) {
  if (!MatchesLayout(text) || !IsZoneTail(text.substr(kLayout.size()))) return std::nullopt;
  const int year = Field(text, 0, 4);
  const int month = Field(text, 5, 2);
  const int day = Field(text, 8, 2);
  const int hour = Field(text, 11, 2);
  const int minute = Field(text, 14, 2);
  const int second = Field(text, 17, 2);
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  const std::int64_t days = DaysBefore(year, month) + (day - 1);
  return GameSeconds{((days * 24 + hour) * 60 + minute) * 60 + second};
}

}  // namespace dashwatch::telemetry
