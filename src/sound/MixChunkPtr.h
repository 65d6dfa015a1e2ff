#pragma once

#include <memory>

struct Mix_Chunk;

namespace dashwatch::sound {

// A decoded sound owned by one player. Freeing it also stops any channel still playing it.
struct MixChunkDeleter {
  void operator()(Mix_Chunk* chunk) const;
};
using MixChunkPtr = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;

}  // namespace dashwatch::sound
