#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dashwatch::plugin {

// The length of text that fits in capacity bytes without splitting a UTF-8 sequence: a cut
// steps back over continuation bytes (10xxxxxx) to the start of the sequence it would split.
constexpr std::size_t Utf8PrefixLength(std::string_view text, std::size_t capacity) {
  if (text.size() <= capacity) return text.size();
  std::size_t length = capacity;
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  return length;
}

// A text kept inside the frame: a fixed array of bytes and its length, so that the frame stays
// trivially copyable and storing a text from the game's callback never allocates. A longer
// text is cut at a UTF-8 boundary.
template <std::size_t Capacity>
struct FixedText {
  static_assert(Capacity > 0 && Capacity <= 255);

  void Assign(std::string_view text) {
    length = static_cast<std::uint8_t>(Utf8PrefixLength(text, Capacity));
    // The bytes past the text are zeroed, so that equal texts are equal bytes.
    for (std::size_t i = 0; i < Capacity; ++i) bytes[i] = i < length ? text[i] : '\0';
  }
  std::string_view View() const { return {bytes, length}; }

  char bytes[Capacity] = {};
  std::uint8_t length = 0;
};

}  // namespace dashwatch::plugin
