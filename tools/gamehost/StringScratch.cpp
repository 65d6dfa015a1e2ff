#include "StringScratch.h"

#include <algorithm>
#include <cstring>

namespace dashwatch::gamehost {

StringScratch::StringScratch(std::size_t capacity) : buffer_(std::max<std::size_t>(capacity, 2)) {}

const char* StringScratch::Hold(std::string_view text) {
  if (used_ >= buffer_.size() - 1) {
    used_ = buffer_.size() - 1;  // the last byte stays a NUL: an empty text
    buffer_[used_] = '\0';
    return &buffer_[used_];
  }
  const std::size_t length = std::min(text.size(), buffer_.size() - used_ - 1);
  char* start = &buffer_[used_];
  std::memcpy(start, text.data(), length);
  start[length] = '\0';
  used_ += length + 1;
  return start;
}

void StringScratch::Scrub() {
  // Texts hold no NULs, so every non-NUL byte in use is a character the plugin saw.
  for (std::size_t i = 0; i < used_; ++i) {
    if (buffer_[i] != '\0') {
      buffer_[i] = 'X';
    }
  }
  used_ = 0;
}

}  // namespace dashwatch::gamehost
