#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace dashwatch::gamehost {

// The buffer of the strings the game passes to a plugin during one call. The game's
// strings live only during the call: Scrub, after the call returns, overwrites every
// character the call saw with 'X' (keeping each string's end), so a plugin that kept a
// pointer instead of a copy reads "XXXX" at its next look. The memory itself stays, so a
// stale read shows the fault instead of crashing the host.
class StringScratch {
 public:
  explicit StringScratch(std::size_t capacity = 64 * 1024);

  // A NUL-terminated copy, valid until Scrub. Texts that do not fit are cut (the host's
  // own texts are short and the commands' texts are bounded, so this does not happen).
  const char* Hold(std::string_view text);
  void Scrub();

 private:
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

}  // namespace dashwatch::gamehost
