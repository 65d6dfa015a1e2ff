#include "AlarmSound.h"

#include <cstdint>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "MixChunkPtr.h"

namespace dashwatch::sound {

namespace {

// The file's bytes, read whole; empty when it cannot be read.
std::vector<std::uint8_t> ReadWhole(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) {
    return {};
  }
  const Sint64 size = SDL_RWsize(file);
  std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
  if (!bytes.empty() && SDL_RWread(file, bytes.data(), bytes.size(), 1) != 1) {
    bytes.clear();
  }
  SDL_RWclose(file);
  return bytes;
}

}  // namespace

// The file stays in memory, read once; the mixer decodes it into the format of the open
// device, which the device may change when it is opened again.
struct AlarmSound::Impl {
  bool open = false;
  int soundNumber = 0;
  std::vector<std::uint8_t> file;
  MixChunkPtr sound;
  AudioOutput::Format decodedFor;

  bool Holds(int number) const { return open && !file.empty() && number == soundNumber; }

  // The sound in the open device's format; null when the mixer cannot decode it.
  Mix_Chunk* Decoded(const AudioOutput::Format& format) {
    if (!sound || decodedFor != format) {
      sound.reset();
      SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
      sound.reset(source == nullptr ? nullptr : Mix_LoadWAV_RW(source, 1));
      decodedFor = format;
    }
    return sound.get();
  }
};

AlarmSound::AlarmSound(AudioOutput& output) : impl_(std::make_unique<Impl>()), output_(output) {}

AlarmSound::~AlarmSound() {
  Close();
}

void AlarmSound::Open() {
  impl_->open = true;
}

void AlarmSound::Load(const std::string& path, int soundNumber) {
  if (!impl_->open) {
    return;
  }
  impl_->sound.reset();  // stops the channel if it plays the old sound
  impl_->file = ReadWhole(path);
  impl_->soundNumber = soundNumber;
}

void AlarmSound::PlayLoop(int soundNumber) {
  if (!impl_->Holds(soundNumber) || output_.Playing(AudioOutput::kAlarmChannel) ||
      !output_.Open()) {
    return;
  }
  if (Mix_Chunk* sound = impl_->Decoded(output_.CurrentFormat())) {
    output_.Play(AudioOutput::kAlarmChannel, *sound, -1);
  }
}

void AlarmSound::Stop(int soundNumber) {
  if (impl_->Holds(soundNumber)) {
    output_.Halt(AudioOutput::kAlarmChannel);
  }
}

void AlarmSound::Close() {
  output_.Halt(AudioOutput::kAlarmChannel);
  impl_->sound.reset();
  impl_->file.clear();
  impl_->open = false;
}

}  // namespace dashwatch::sound
