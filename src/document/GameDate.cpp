#include "document/GameDate.h"

#include <algorithm>

namespace dashwatch::document {
namespace {

// 0001-01-01 to 10000-01-01: 9999 years of 365 days and 2424 leap days.
constexpr std::int64_t kLastSecond = (9999LL * 365 + 2424) * 86400 - 1;

void AppendTwoDigits(std::string& out, std::int64_t value) {
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

bool IsLeapYear(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(std::int64_t year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::string WriteGameDate(std::int64_t secondsSinceYearOne) {
  const std::int64_t seconds = std::clamp<std::int64_t>(secondsSinceYearOne, 0, kLastSecond);
  std::int64_t days = seconds / 86400;
  std::int64_t year = 1;
  // Whole 400-year cycles first (146097 days each), so a far date costs no long loop.
  year += days / 146097 * 400;
  days %= 146097;
  while (days >= (IsLeapYear(year) ? 366 : 365)) days -= IsLeapYear(year++) ? 366 : 365;
  int month = 1;
  while (days >= DaysInMonth(year, month)) days -= DaysInMonth(year, month++);
  std::string out;
  out.reserve(20);
  AppendTwoDigits(out, year / 100);
  AppendTwoDigits(out, year % 100);
  out += '-';
  AppendTwoDigits(out, month);
  out += '-';
  AppendTwoDigits(out, days + 1);
  out += 'T';
  AppendTwoDigits(out, seconds / 3600 % 24);
  out += ':';
  AppendTwoDigits(out, seconds / 60 % 60);
  out += ':';
  AppendTwoDigits(out, seconds % 60);
  out += 'Z';
  return out;
}

}  // namespace dashwatch::document
