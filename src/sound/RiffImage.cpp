#include "RiffImage.h"

#include <cstring>

namespace dashwatch::sound {

namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;

void WriteUint32Le(std::uint8_t* bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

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

std::optional<std::vector<std::uint8_t>> WithChunksCutToImage(const std::uint8_t* image,
                                                              std::size_t size) {
  if (!IsRiffWave(image, size)) {
    return std::nullopt;
  }
  std::uint64_t chunk = kRiffHeaderSize;
  while (chunk + kChunkHeaderSize <= size) {
    const std::uint64_t length = ReadUint32Le(image + chunk + 4);
    const std::uint64_t body = chunk + kChunkHeaderSize;
    if (body + length > size) {
      // The chunk runs past the end, so it is the last one: it keeps what is there.
      std::vector<std::uint8_t> cut(image, image + size);
      WriteUint32Le(cut.data() + chunk + 4, static_cast<std::uint32_t>(size - body));
      return cut;
    }
    chunk = body + length + (length & 1);
  }
  return std::nullopt;
}

}  // namespace dashwatch::sound
