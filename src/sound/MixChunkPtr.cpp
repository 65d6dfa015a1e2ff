/*
 * Hands a decoded sound back to SDL_mixer, so that MixChunkPtr.h needs no mixer header.
 */
#include "MixChunkPtr.h"

#include <SDL_mixer.h>

namespace dashwatch::sound {

void MixChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

}  // namespace dashwatch::sound
