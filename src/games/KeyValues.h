#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dashwatch::games {

// One entry of Valve's KeyValues text (Steam's .vdf and .acf files): a key with either a
// text value or a block of entries.
struct KeyValues {
  std::string key;
  std::string value;  // empty for a block
  bool isBlock = false;
  std::vector<KeyValues> children;

  // The first child whose key matches, compared case-insensitively (ASCII) as Steam does:
  // of duplicate keys the first wins. Null when there is none.
  const KeyValues* Child(std::string_view childKey) const;
  // The entry at the end of a path of keys from here, each step as Child; null when a step
  // is missing.
  const KeyValues* Find(std::initializer_list<std::string_view> path) const;
  // The text value at the end of the path; nothing when a step is missing or the entry is a
  // block.
  std::optional<std::string> ValueAt(std::initializer_list<std::string_view> path) const;
};

// Blocks nest this deep at most; a deeper file is malformed.
inline constexpr int kMaxKeyValuesDepth = 64;

struct KeyValuesParse {
  // A block without key holding the file's top-level entries. On malformed text it holds
  // what was read before the fault: every entry completed so far, and the blocks still open
  // with the entries they had.
  KeyValues root;
  // Whether the whole text was read without fault.
  bool complete = false;
};

// Reads KeyValues text: quoted or unquoted keys and values, nested { } blocks, the escapes
// \\ \" \n \t in quoted text (any other backslash stays as written), // comments to the end
// of the line, an optional UTF-8 byte-order mark, CRLF or LF. Any bytes are safe: the parse
// never recurses, never throws on malformed text, and stops at the first fault (an
// unclosed quote, a key without value, a stray '}', nesting deeper than kMaxKeyValuesDepth,
// or a block left open at the end). Conditions after a value ([$WIN32]) are not read: Steam
// writes none into its files.
KeyValuesParse ParseKeyValues(std::string_view text);

}  // namespace dashwatch::games
