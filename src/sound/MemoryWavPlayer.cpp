#include "MemoryWavPlayer.h"

#include <algorithm>
#include <climits>

#include <SDL.h>
#include <SDL_mixer.h>

#include "RiffImage.h"

namespace dashwatch::sound {

void MemoryWavPlayer::Play(const std::uint8_t* image, std::size_t size) {
  Stop();
  // Only WAV images: for anything else SDL_mixer would try its music decoders on the
  // whole buffer, and the platform player this stands in for plays WAV only.
  if (!output_.IsOpen() || !IsRiffWave(image, size)) {
    return;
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
    return;
  }
  chunk_.reset(Mix_LoadWAV_RW(source, 1));
  if (chunk_) {
    Mix_PlayChannel(AudioOutput::kCueChannel, chunk_.get(), 0);
  }
}

void MemoryWavPlayer::Stop() {
  if (!chunk_) {
    return;
  }
  // Halting takes the mixer's lock, so the chunk is no longer read once this returns.
  Mix_HaltChannel(AudioOutput::kCueChannel);
  chunk_.reset();
}

}  // namespace dashwatch::sound
