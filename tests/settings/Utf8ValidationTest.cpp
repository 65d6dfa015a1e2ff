// Known answers for the strict UTF-8 check. The sequences follow the table of well-formed
// byte sequences in the Unicode Standard (chapter 3, table 3-7) and the classes of Markus
// Kuhn's UTF-8 decoder stress test: boundaries, overlong forms, surrogates, code points
// beyond U+10FFFF, bytes that never occur, lone continuation bytes and cut sequences.

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "settings/Utf8Validation.h"

namespace dashwatch::settings {
namespace {

struct Utf8Case {
  std::string_view bytes;
  std::optional<std::size_t> firstInvalid;
};

const Utf8Case kCases[] = {
    {"", std::nullopt},
    {std::string_view("a\0b", 3), std::nullopt},  // U+0000 is a character
    {"\x7F", std::nullopt},                       // last one-byte
    {"\xC2\x80", std::nullopt},                   // first two-byte
    {"\xDF\xBF", std::nullopt},                   // last two-byte
    {"\xE0\xA0\x80", std::nullopt},               // first three-byte
    {"\xED\x9F\xBF", std::nullopt},               // U+D7FF, just below the surrogates
    {"\xEE\x80\x80", std::nullopt},               // U+E000, just above them
    {"\xEF\xBB\xBF", std::nullopt},               // U+FEFF
    {"\xEF\xBF\xBF", std::nullopt},               // U+FFFF
    {"\xF0\x90\x80\x80", std::nullopt},           // first four-byte
    {"\xF4\x8F\xBF\xBF", std::nullopt},           // U+10FFFF
    {"テスト", std::nullopt},
    {"\x80", 0},  // lone continuation byte
    {"ab\xBF", 2},
    {"\xC0\x80", 0},                  // overlong U+0000
    {"\xC1\xBF", 0},                  // overlong U+007F
    {"\xE0\x80\x80", 0},              // overlong U+0000
    {"\xE0\x9F\xBF", 0},              // overlong U+07FF
    {"\xF0\x80\x80\x80", 0},          // overlong U+0000
    {"\xF0\x8F\xBF\xBF", 0},          // overlong U+FFFF
    {"\xED\xA0\x80", 0},              // U+D800
    {"\xED\xBF\xBF", 0},              // U+DFFF
    {"\xED\xA0\xBD\xED\xB2\xA9", 0},  // surrogate pair in CESU-8 form
    {"\xF4\x90\x80\x80", 0},          // U+110000
    {"\xF5\x80\x80\x80", 0},
    {"\xF8\x88\x80\x80\x80", 0},  // old five-byte form
    {"\xFE", 0},
    {"\xFF", 0},
    {"\xC3", 0},  // cut at the end
    {"x\xE3\x81", 1},
    {"\xF0\x9F\x98", 0},
    {"\xE3\x81x", 0},                 // cut by an ASCII byte
    {"\xE3\x81\x82\xE3\xC3\xA9", 3},  // cut by a new lead byte
    {"\xC3\xA9\x83\x65", 2},          // Shift_JIS after a valid character
};

TEST(Utf8Validation, FindsTheFirstByteThatBreaksWellFormedUtf8) {
  for (const Utf8Case& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(FindInvalidUtf8(c.bytes), c.firstInvalid);
  }
}

}  // namespace
}  // namespace dashwatch::settings
