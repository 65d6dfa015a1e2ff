#include "AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace dashwatch::sound {

namespace {

// The format of the program's own sounds (16-bit mono, 44.1 kHz): the mixer then plays
// them without conversion. SDL 2.26 converts mono to stereo through floats, which
// changes samples by one step and repeats the last frame of a sound.
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 1;
// Frames per device buffer: about 93 ms at 44.1 kHz. The mixer's thread wakes once per
// buffer for the whole run, sounding or not, so a larger buffer costs less; a cue that
// starts within a tenth of a second is still prompt.
constexpr int kChunkFrames = 4096;
constexpr int kMixerChannels = 2;

}  // namespace

AudioOutput::AudioOutput() {
  // SDL's own handlers would take SIGINT and SIGTERM for a quit event nobody reads; the
  // program handles them itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kMixerChannels);
  open_ = true;
}

AudioOutput::~AudioOutput() {
  if (!open_) {
    return;
  }
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace dashwatch::sound
