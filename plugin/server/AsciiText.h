#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dashwatch::plugin {

// Small text helpers for protocol and settings text, which is ASCII: no locale involved.

inline char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

inline std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

// Without spaces and tabs at either end.
inline std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// A value for a line in the game's log, in quotes: printable ASCII only (others become '?')
// and at most 60 of them, so that the log gets no control bytes and no broken UTF-8.
inline std::string QuotedForLog(std::string_view value) {
  constexpr std::size_t kLongest = 60;
  std::string quoted = "\"";
  for (std::size_t i = 0; i < value.size() && i < kLongest; ++i) {
    const char c = value[i];
    quoted += c >= 0x20 && c < 0x7F ? c : '?';
  }
  if (value.size() > kLongest) quoted += "...";
  return quoted + "\"";
}

}  // namespace dashwatch::plugin
