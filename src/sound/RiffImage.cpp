#include "RiffImage.h"

#include <cstring>

namespace dashwatch::sound {

namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;

}  // namespace

bool IsRiffWave(const std::uint8_t* image, std::size_t size) {
  return image != nullptr && size >= kRiffHeaderSize && std::memcmp(image, "RIFF", 4) == 0 &&
         std::memcmp(image + 8, "WAVE", 4) == 0;
}

std::optional<std::uint64_t> ClaimedDataEnd(const std::uint8_t* image, std::size_t size) {
  if (!IsRiffWave(image, size)) {
    return std::nullopt;
  }
  std::uint64_t chunk = kRiffHeaderSize;
  while (chunk + kChunkHeaderSize <= size) {
    const std::uint64_t length = ReadUint32Le(image + chunk + 4);
    const std::uint64_t body = chunk + kChunkHeaderSize;
    if (std::memcmp(image + chunk, "data", 4) == 0) {
      return body + length;
    }
    chunk = body + length + (length & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

}  // namespace dashwatch::sound
