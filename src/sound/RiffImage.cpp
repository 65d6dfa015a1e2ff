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

namespace {

// The offset of the first chunk, among those whose header lies inside the image, for which
// stop(offset, claimed length) holds.
template <typename Stop>
std::optional<std::uint64_t> FindChunk(const std::uint8_t* image, std::size_t size, Stop stop) {
  if (!IsRiffWave(image, size)) {
    return std::nullopt;
  }
  std::uint64_t chunk = kRiffHeaderSize;
  while (chunk + kChunkHeaderSize <= size) {
    const std::uint64_t length = ReadUint32Le(image + chunk + 4);
    if (stop(chunk, length)) {
      return chunk;
    }
    chunk += kChunkHeaderSize + length + (length & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> ClaimedDataEnd(const std::uint8_t* image, std::size_t size) {
  const auto data = FindChunk(image, size, [image](std::uint64_t chunk, std::uint64_t) {
    return std::memcmp(image + chunk, "data", 4) == 0;
  });
  if (!data) {
    return std::nullopt;
  }
  return *data + kChunkHeaderSize + ReadUint32Le(image + *data + 4);
}

std::optional<std::vector<std::uint8_t>> WithChunksCutToImage(const std::uint8_t* image,
                                                              std::size_t size) {
  // A chunk that runs past the end is the last one: it keeps what is there.
  const auto overlong = FindChunk(image, size, [size](std::uint64_t chunk, std::uint64_t length) {
    return chunk + kChunkHeaderSize + length > size;
  });
  if (!overlong) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> cut(image, image + size);
  WriteUint32Le(cut.data() + *overlong + 4,
                static_cast<std::uint32_t>(size - *overlong - kChunkHeaderSize));
  return cut;
}

}  // namespace dashwatch::sound
