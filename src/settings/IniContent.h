#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dashwatch::settings {

// Starts every settings file written; skipped when read.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The content of an INI file: sections in file order, each with its held lines. Section
// names and keys compare without regard to ASCII letter case; other characters must match
// exactly (every name this program uses is ASCII). The first section of a name and, within
// it, the first line of a key win; later duplicates are kept but never read.
class IniContent {
 public:
  struct Section {
    std::string name;
    // "key=value" with the blanks around "=" removed, or a line without "=" as it stood.
    std::vector<std::string> lines;
    bool operator==(const Section&) const = default;
  };

  // Splits decoded UTF-8 text (byte-order mark already removed) into sections and lines:
  // lines end at CR LF, lone CR or lone LF and are trimmed of codes up to 32; empty lines,
  // ";" comments and lines before the first "[...]" header are dropped.
  static IniContent Parse(std::string_view text);

  // The file's bytes: byte-order mark, then per section "[name]", its lines and an empty
  // line, every line ended by CR LF.
  std::string ToFileBytes() const;

  // Everything after the first "=" of the first matching line of the first matching
  // section; nothing when either is missing.
  std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;

  // Replaces the first matching line of the first section of the name with key=value,
  // else appends that line to the section, else appends a new section holding it.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);

  const std::vector<Section>& Sections() const { return sections_; }

  bool operator==(const IniContent&) const = default;

 private:
  std::vector<Section> sections_;
};

}  // namespace dashwatch::settings
