#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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

// A copy of the image in which a chunk that claims to run past `size` claims only the bytes
// that are there; nothing when every chunk lies within the image. SDL's WAV reader reserves
// what a chunk claims before reading it, so a damaged or hostile cue file of a few bytes
// could otherwise make it reserve gigabytes.
std::optional<std::vector<std::uint8_t>> WithChunksCutToImage(const std::uint8_t* image,
                                                              std::size_t size);

}  // namespace dashwatch::sound
