#include "JsonEscapes.h"

#include <charconv>
#include <cstdint>

namespace dashwatch::telemetry {
namespace {

// Gives 0 when fewer than four characters are left, so nothing is read past the end.
std::uint32_t HexUnit(std::string_view escaped, std::size_t at) {
  std::uint32_t unit = 0;
  if (at + 4 <= escaped.size()) {
    std::from_chars(escaped.data() + at, escaped.data() + at + 4, unit, 16);
  }
  return unit;
}

// The lead byte tells the sequence length and each later byte carries six bits: U+20AC becomes E2
// 82 AC.
void AppendUtf8(std::string& out, std::uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

char SimpleEscape(char c) {
  switch (c) {
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return c;  // '"', '\\' and '/' stand for themselves
  }
}

}  // namespace

std::string UnescapeJsonString(std::string_view escaped) {
  std::string out;
  // Enough for the whole result: an escape is never shorter than its UTF-8 bytes.
  out.reserve(escaped.size());
  for (std::size_t at = 0; at < escaped.size(); ++at) {
    if (escaped[at] != '\\' || at + 1 >= escaped.size()) {
      out += escaped[at];
      continue;
    }
    ++at;
    if (escaped[at] != 'u') {
      out += SimpleEscape(escaped[at]);
      continue;
    }
    std::uint32_t unit = HexUnit(escaped, at + 1);
    // Stops on the last hex digit, because the loop's own ++at steps past it.
    at += 4;
    // A high surrogate followed by an escaped low one makes one code point.
    if (unit >= 0xD800 && unit <= 0xDBFF && at + 6 < escaped.size() &&
        escaped.substr(at + 1, 2) == "\\u") {
      const std::uint32_t low = HexUnit(escaped, at + 3);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        at += 6;
      }
    }
    AppendUtf8(out, unit);
  }
  return out;
}

}  // namespace dashwatch::telemetry
