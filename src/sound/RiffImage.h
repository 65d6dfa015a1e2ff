#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace dashwatch::sound {

inline std::uint32_t ReadUint32Le(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Reading the chunk structure of a RIFF WAVE image in memory, never past `size` bytes.
bool IsRiffWave(const std::uint8_t* image, std::size_t size);

// Where the image's data chunk ends as its header claims (may lie beyond `size`);
// nothing when the chunks within `size` hold no data chunk.
std::optional<std::uint64_t> ClaimedDataEnd(const std::uint8_t* image, std::size_t size);

}  // namespace dashwatch::sound
