#include "AudioOutput.h"

#include <atomic>
#include <chrono>

#include <SDL.h>
#include <SDL_mixer.h>

namespace dashwatch::sound {

namespace {

// The format of the program's own sounds (16-bit mono, 44.1 kHz): the mixer then plays
// them without conversion. SDL 2.26 converts mono to stereo through floats, which
// changes samples by one step and repeats the last frame of a sound.
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 1;
// Frames per device buffer: about 46 ms at 44.1 kHz. A freshly opened device hands the
// sound server one buffer of silence before the first sound, so a cue reaches the device
// one buffer after the opening; the audio thread runs only while something sounds.
constexpr int kChunkFrames = 2048;
constexpr int kMixerChannels = 2;

using Clock = std::chrono::steady_clock;

std::int64_t NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
      .count();
}

// When a sound last ended by itself, its last samples handed to the device. Written by the
// mixer on the audio thread, read by CloseIfSilent on the program's thread.
std::atomic<std::int64_t> lastSoundEnd{0};
// A halted sound needs no time to play out; the mixer reports it on the halting thread.
thread_local bool halting = false;

void SDLCALL NoteChannelEnd(int /*channel*/) {
  if (!halting) {
    lastSoundEnd.store(NowMilliseconds(), std::memory_order_relaxed);
  }
}

}  // namespace

AudioOutput::AudioOutput() {
  // SDL's own handlers would take SIGINT and SIGTERM for a quit event nobody reads; the
  // program handles them itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  audioReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

AudioOutput::~AudioOutput() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  if (audioReady_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool AudioOutput::Open() {
  if (open_ || !audioReady_) {
    return open_;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames) != 0) {
    return false;
  }
  Mix_AllocateChannels(kMixerChannels);
  Mix_ChannelFinished(NoteChannelEnd);
  open_ = true;
  return true;
}

bool AudioOutput::CloseIfSilent() {
  if (!open_) {
    return true;
  }
  if (Playing(-1) ||
      NowMilliseconds() - lastSoundEnd.load(std::memory_order_relaxed) < kTailMilliseconds) {
    return false;
  }
  // Nothing plays, and only the program's thread starts sounds: the audio thread, which
  // SDL joins before the device closes, has nothing left to read.
  Mix_CloseAudio();
  open_ = false;
  return true;
}

AudioOutput::Format AudioOutput::CurrentFormat() const {
  Format format;
  if (open_) {
    Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
  }
  return format;
}

bool AudioOutput::Playing(int channel) const {
  if (!open_) {
    return false;
  }
  return Mix_Playing(channel) != 0;
}

bool AudioOutput::Play(int channel, Mix_Chunk& chunk, int loops) {
  return open_ && Mix_PlayChannel(channel, &chunk, loops) >= 0;
}

void AudioOutput::Halt(int channel) {
  if (open_) {
    halting = true;
    Mix_HaltChannel(channel);
    halting = false;
  }
}

}  // namespace dashwatch::sound
