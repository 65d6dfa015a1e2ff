#include "Utf8Validation.h"

namespace dashwatch::settings {

namespace {

// Length and allowed range of the second byte for a lead byte, after the table of
// well-formed byte sequences in the Unicode Standard (chapter 3, table 3-7). A length of 0
// marks a byte that can never start a sequence.
struct LeadByte {
  std::size_t length = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
};

LeadByte ClassifyLeadByte(unsigned char byte) {
  if (byte < 0x80) return {1};
  if (byte >= 0xC2 && byte <= 0xDF) return {2};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};  // no overlong three-byte forms
  if (byte == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (byte >= 0xE1 && byte <= 0xEF) return {3};
  if (byte == 0xF0) return {4, 0x90, 0xBF};  // no overlong four-byte forms
  if (byte >= 0xF1 && byte <= 0xF3) return {4};
  if (byte == 0xF4) return {4, 0x80, 0x8F};  // nothing above 10FFFF
  return {};
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::optional<std::size_t> FindInvalidUtf8(std::string_view bytes) {
  std::size_t offset = 0;
  while (offset < bytes.size()) {
    const LeadByte lead = ClassifyLeadByte(static_cast<unsigned char>(bytes[offset]));
    if (lead.length == 0 || bytes.size() - offset < lead.length) return offset;
    if (lead.length > 1) {
      const auto second = static_cast<unsigned char>(bytes[offset + 1]);
      if (second < lead.secondLow || second > lead.secondHigh) return offset;
      for (std::size_t i = 2; i < lead.length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(bytes[offset + i]))) return offset;
      }
    }
    offset += lead.length;
  }
  return std::nullopt;
}

}  // namespace dashwatch::settings
