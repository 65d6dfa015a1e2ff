#pragma once

#include <string>

namespace dashwatch::speech {

// The message that asks Bouyomi-chan to read a text aloud with its own settings, as its TCP
// interface defines it: little-endian 16-bit command 1 (speak); speed, tone and volume -1
// (Bouyomi-chan's own); voice 0; one byte of character code 0 (UTF-8); the text's length in
// bytes as 32 bits; the UTF-8 text.
std::string BouyomiChanMessage(const std::string& utf8Text);

}  // namespace dashwatch::speech
