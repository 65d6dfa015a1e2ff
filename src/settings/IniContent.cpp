#include "IniContent.h"

#include <algorithm>

namespace dashwatch::settings {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// Every byte of a multi-byte UTF-8 sequence is above 127, so trimming bytes up to 32 trims
// exactly the characters with codes up to 32.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char FoldAsciiCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, FoldAsciiCase, FoldAsciiCase);
}

// The key of a held line: the text before its first "=". A line without "=" has none.
std::optional<std::string_view> KeyOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return line.substr(0, equals);
}

bool HasKey(std::string_view line, std::string_view key) {
  const auto lineKey = KeyOf(line);
  return lineKey && EqualIgnoringAsciiCase(*lineKey, key);
}

std::string HeldLine(std::string_view key, std::string_view value) {
  std::string line(key);
  line += '=';
  line += value;
  return line;
}

// Calls onLine for each line of text; lines end at CR LF, a lone CR or a lone LF.
template <typename OnLine>
void ForEachLine(std::string_view text, OnLine onLine) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      onLine(text.substr(start));
      return;
    }
    onLine(text.substr(start, end - start));
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    start = end + (crLf ? 2 : 1);
  }
}

// The first section of the name in a (const or mutable) list of sections, or null.
template <typename Sections>
auto FindSection(Sections& sections, std::string_view name) -> decltype(&sections.front()) {
  const auto found = std::ranges::find_if(
      sections, [name](const auto& s) { return EqualIgnoringAsciiCase(s.name, name); });
  return found == sections.end() ? nullptr : &*found;
}

}  // namespace

IniContent IniContent::Parse(std::string_view text) {
  IniContent content;
  ForEachLine(text, [&content](std::string_view rawLine) {
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.front() == ';') return;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      content.sections_.push_back({std::string(Trim(line.substr(1, line.size() - 2))), {}});
      return;
    }
    if (content.sections_.empty()) return;
    auto& lines = content.sections_.back().lines;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      lines.emplace_back(line);
    } else {
      lines.push_back(HeldLine(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))));
    }
  });
  return content;
}

std::string IniContent::ToFileBytes() const {
  std::string bytes(kUtf8ByteOrderMark);
  for (const Section& section : sections_) {
    bytes += '[';
    bytes += section.name;
    bytes += ']';
    bytes += kLineEnd;
    for (const std::string& line : section.lines) {
      bytes += line;
      bytes += kLineEnd;
    }
    bytes += kLineEnd;
  }
  return bytes;
}

std::optional<std::string_view> IniContent::FindValue(std::string_view section,
                                                      std::string_view key) const {
  const Section* found = FindSection(sections_, section);
  if (found == nullptr) return std::nullopt;
  for (const std::string& line : found->lines) {
    if (HasKey(line, key)) return std::string_view(line).substr(line.find('=') + 1);
  }
  return std::nullopt;
}

void IniContent::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  // A line of the file cannot hold a line break: the rest of a pasted text would become
  // lines of its own (even a section header) and change what the next start reads.
  value = value.substr(0, value.find_first_of("\r\n"));
  Section* found = FindSection(sections_, section);
  if (found == nullptr) {
    sections_.push_back({std::string(section), {}});
    found = &sections_.back();
  }
  const auto line = std::ranges::find_if(
      found->lines, [key](const std::string& held) { return HasKey(held, key); });
  if (line == found->lines.end()) {
    found->lines.push_back(HeldLine(key, value));
  } else {
    *line = HeldLine(key, value);
  }
}

}  // namespace dashwatch::settings
