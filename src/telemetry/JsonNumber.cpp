/*
 * Walks the text once, part by part, with a single index that moves only over characters the
 * grammar allows.
 */
#include "JsonNumber.h"

namespace dashwatch::telemetry {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Advances past one or more digits; false when there is none.
bool SkipDigits(std::string_view text, std::size_t& at) {
  const std::size_t first = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at > first;
}

}  // namespace

bool IsJsonNumber(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  // A leading zero stands alone: in "012" the index stops at the 1, and the final comparison turns
  // the text away.
  if (at < text.size() && text[at] == '0') {
    ++at;
  } else if (!SkipDigits(text, at)) {
    return false;
  }
  if (at < text.size() && text[at] == '.') {
    ++at;
    if (!SkipDigits(text, at)) return false;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!SkipDigits(text, at)) return false;
  }
  // Anything left over, such as a space or a second point, makes it false.
  return at == text.size();
}

}  // namespace dashwatch::telemetry
