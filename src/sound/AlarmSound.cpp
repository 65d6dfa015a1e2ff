/*
 * Loops one sound on the mixer's alarm channel. Open takes over the device's state and must come
 * before Load, which otherwise does nothing. PlayLoop and Stop act only when Holds finds the
 * channel open, a sound loaded and its number matching.
 */
#include "AlarmSound.h"

#include <SDL_mixer.h>

#include "MixChunkPtr.h"

namespace dashwatch::sound {

struct AlarmSound::Impl {
  bool open = false;
  int soundNumber = 0;
  MixChunkPtr sound;

  bool Holds(int number) const { return open && sound && number == soundNumber; }
};

AlarmSound::AlarmSound(AudioOutput& output) : impl_(std::make_unique<Impl>()), output_(output) {}

AlarmSound::~AlarmSound() {
  Close();
}

void AlarmSound::Open(void* /*nativeWindowHandle*/) {
  impl_->open = output_.IsOpen();
}

void AlarmSound::Load(const std::string& path, int soundNumber) {
  if (!impl_->open) {
    return;
  }
  impl_->sound.reset();  // stops the channel if it plays the old sound
  impl_->sound.reset(Mix_LoadWAV(path.c_str()));
  impl_->soundNumber = soundNumber;
}

void AlarmSound::PlayLoop(int soundNumber, int /*second*/, int /*third*/) {
  // Without the check for a playing channel, each repeated call would start the sound again from
  // its beginning; the -1 below repeats it until it is halted.
  if (!impl_->Holds(soundNumber) || Mix_Playing(AudioOutput::kAlarmChannel) != 0) {
    return;
  }
  Mix_PlayChannel(AudioOutput::kAlarmChannel, impl_->sound.get(), -1);
}

void AlarmSound::Stop(int soundNumber) {
  if (impl_->Holds(soundNumber)) {
    Mix_HaltChannel(AudioOutput::kAlarmChannel);
  }
}

void AlarmSound::Close() {
  if (impl_->sound) {
    Mix_HaltChannel(AudioOutput::kAlarmChannel);
    impl_->sound.reset();
  }
  impl_->open = false;
}

}  // namespace dashwatch::sound
