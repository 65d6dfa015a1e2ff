#include "document/Utf8Repair.h"

namespace dashwatch::document {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

struct LeadByte {
  int continuationBytes;  // -1: never starts a sequence
  unsigned char firstLow;
  unsigned char firstHigh;
};

// Well-formed sequences as the Unicode standard lists them: the second byte's range depends
// on the first (no overlong forms, no surrogates, nothing above U+10FFFF).
LeadByte Classify(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {1, 0x80, 0xBF};
  if (byte == 0xE0) return {2, 0xA0, 0xBF};
  if (byte == 0xED) return {2, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {2, 0x80, 0xBF};
  if (byte == 0xF0) return {3, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {3, 0x80, 0xBF};
  if (byte == 0xF4) return {3, 0x80, 0x8F};
  return {-1, 0, 0};
}

}  // namespace

void AppendValidUtf8(std::string& out, std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
      out += bytes[at++];
      continue;
    }
    const LeadByte kind = Classify(lead);
    std::size_t end = at + 1;
    int taken = 0;
    unsigned char low = kind.firstLow;
    unsigned char high = kind.firstHigh;
    while (taken < kind.continuationBytes && end < bytes.size()) {
      const auto next = static_cast<unsigned char>(bytes[end]);
      if (next < low || next > high) break;
      ++end;
      ++taken;
      low = 0x80;
      high = 0xBF;
    }
    if (kind.continuationBytes >= 0 && taken == kind.continuationBytes) {
      out.append(bytes.substr(at, end - at));
    } else {
      out += kReplacementCharacter;
    }
    at = end;
  }
}

}  // namespace dashwatch::document
