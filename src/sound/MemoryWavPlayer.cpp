#include "MemoryWavPlayer.h"

#include <algorithm>
#include <climits>

#include <SDL.h>
#include <SDL_mixer.h>

#include "RiffImage.h"

namespace dashwatch::sound {

namespace {

// The chunk holds the sound decoded into the device's format.
std::chrono::milliseconds PlayingTime(const Mix_Chunk& chunk, const AudioOutput::Format& format) {
  if (format.frequency <= 0 || format.channels <= 0) {
    return {};
  }
  const auto bytesPerSecond = static_cast<std::uint64_t>(format.frequency) *
                              static_cast<std::uint64_t>(format.channels) *
                              (SDL_AUDIO_BITSIZE(format.format) / 8);
  return std::chrono::milliseconds(chunk.alen * std::uint64_t{1000} / bytesPerSecond);
}

}  // namespace

std::chrono::milliseconds MemoryWavPlayer::Play(const std::uint8_t* image, std::size_t size) {
  Stop();
  // Only WAV images: for anything else SDL_mixer would try its music decoders on the
  // whole buffer, and the platform player this stands in for plays WAV only.
  if (!IsRiffWave(image, size) || !output_.Open()) {
    return {};
  }
  // The mixer reads the image with no chunk claiming more than the image holds: a cut cue
  // still plays what there is of it, and a broken header reserves no memory it names.
  const auto cut = WithChunksCutToImage(image, size);
  if (cut) {
    image = cut->data();
  }
  SDL_RWops* source =
      SDL_RWFromConstMem(image, static_cast<int>(std::min<std::size_t>(size, INT_MAX)));
  if (source == nullptr) {
    return {};
  }
  chunk_.reset(Mix_LoadWAV_RW(source, 1));
  if (!chunk_ || !output_.Play(AudioOutput::kCueChannel, *chunk_, 0)) {
    return {};
  }
  return PlayingTime(*chunk_, output_.CurrentFormat());
}

void MemoryWavPlayer::Stop() {
  if (!chunk_) {
    return;
  }
  // Halting takes the mixer's lock, so the chunk is no longer read once this returns; a
  // closed device reads nothing.
  output_.Halt(AudioOutput::kCueChannel);
  chunk_.reset();
}

}  // namespace dashwatch::sound
