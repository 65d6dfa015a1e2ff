#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "IniContent.h"

namespace dashwatch::settings {

// A 32-bit signed integer written as an optional "+" or "-", then decimal digits or
// hexadecimal digits after "0x", "x" or "$" (x in either case). Anything else, an empty
// text, or a number outside -2147483648..2147483647 gives nothing. Hexadecimal is read as a
// magnitude, not as a bit pattern: "0xFFFFFFFF" is out of range, "-0x10" is -16.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// The entry's text; the default only when the section or key is missing (an entry with
// nothing after "=" is the empty text).
std::string ReadText(const IniContent& content, std::string_view section, std::string_view key,
                     std::string_view defaultValue);

// The entry as an integer; the default when missing or not such a number.
std::int32_t ReadInteger(const IniContent& content, std::string_view section, std::string_view key,
                         std::int32_t defaultValue);

// The entry read as an integer with the default 1 or 0; 0 is false, any other number true.
bool ReadBoolean(const IniContent& content, std::string_view section, std::string_view key,
                 bool defaultValue);

// Sets the entry to the number in decimal, "-" before a negative one.
void WriteInteger(IniContent& content, std::string_view section, std::string_view key,
                  std::int32_t value);

// Sets the entry to "1" or "0".
void WriteBoolean(IniContent& content, std::string_view section, std::string_view key, bool value);

}  // namespace dashwatch::settings
