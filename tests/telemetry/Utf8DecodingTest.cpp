#include <gtest/gtest.h>

#include <string>

#include "telemetry/Utf8Decoding.h"

namespace dashwatch::telemetry {
namespace {

// Expected results follow the Unicode standard's "maximal subpart" practice for U+FFFD
// substitution (its table 3-8 example is the last row).
TEST(Utf8Decoding, KeepsValidTextAndReplacesEachMaximalInvalidSubpart) {
  const std::string kFffd = "\xEF\xBF\xBD";
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"", ""},
      {"{\"a\":\"\xE3\x83\x88\xF0\x9F\x9A\x9A\"}", "{\"a\":\"\xE3\x83\x88\xF0\x9F\x9A\x9A\"}"},
      {"\xE9t\xE9", kFffd + "t" + kFffd},                   // Latin-1
      {"\xC0\xAF", kFffd + kFffd},                          // overlong lead never starts
      {"\xED\xA0\x80", kFffd + kFffd + kFffd},              // surrogate
      {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},  // above U+10FFFF
      {"\xE3\x83", kFffd},                                  // cut off at the end
      {"\xE3\x83x", kFffd + "x"},                           // cut off before ASCII
      {std::string("a\0b", 3), std::string("a\0b", 3)},     // NUL is valid UTF-8
      {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
       "a" + kFffd + kFffd + kFffd + "b" + kFffd + "c" + kFffd + kFffd + "d"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace dashwatch::telemetry
