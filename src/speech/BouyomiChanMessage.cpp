/*
 * Lays out one speak request as a string of raw bytes: a fixed header, then the text. Numbers are
 * shifted out byte by byte, so the result does not depend on the host's byte order.
 */
#include "BouyomiChanMessage.h"

#include <cstdint>

namespace dashwatch::speech {
namespace {

void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  // Lowest byte first: 300 over 4 bytes becomes 2C 01 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

constexpr std::uint16_t kSpeak = 1;
constexpr std::uint16_t kItsOwnSetting = 0xFFFF;  // -1 as a 16-bit value
constexpr std::uint16_t kDefaultVoice = 0;
constexpr char kUtf8 = 0;

}  // namespace

std::string BouyomiChanMessage(const std::string& utf8Text) {
  std::string message;
  // The header takes 15 bytes: five 16-bit fields, one byte of character code and four of length.
  message.reserve(15 + utf8Text.size());
  AppendLittleEndian(message, kSpeak, 2);
  AppendLittleEndian(message, kItsOwnSetting, 2);  // speed
  AppendLittleEndian(message, kItsOwnSetting, 2);  // tone
  AppendLittleEndian(message, kItsOwnSetting, 2);  // volume
  AppendLittleEndian(message, kDefaultVoice, 2);
  message.push_back(kUtf8);
  // Counts bytes, not characters: a single three-byte kana gives 3.
  AppendLittleEndian(message, static_cast<std::uint32_t>(utf8Text.size()), 4);
  message += utf8Text;
  return message;
}

}  // namespace dashwatch::speech
