/*
 * Turns a component's settings into voices of the shared Mixer and keeps no playback state of its
 * own. The component passes itself as the voice's source, and later calls find its sounds by that.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/reflect/Type.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
}

void AudioSource::Play(float delay) {
  if (!IsActiveAndEnabled()) return;
  // Comes before the check for a clip, so playing with none still silences the earlier sound.
  // One-shots are left alone.
  Mixer::Current().Stop(this, false);
  // A delay of 0.5 becomes position -0.5, which reaches the start after half a second.
  if (clip) Mixer::Current().Play({.source = this, .clip = clip, .volume = volume_, .loop = loop, .position = -delay});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot) {
  if (!shot || !IsActiveAndEnabled()) return;
  Mixer::Current().Play({.source = this, .clip = std::move(shot), .volume = volume_, .oneShot = true});
}

void AudioSource::Stop() { Mixer::Current().Stop(this, true); }
void AudioSource::Pause() { Mixer::Current().SetPaused(this, true); }
void AudioSource::UnPause() { Mixer::Current().SetPaused(this, false); }
bool AudioSource::IsPlaying() const { return Mixer::Current().IsPlaying(this); }

void AudioSource::SetVolume(float volume) {
  // Written so that NaN fails the comparison and becomes 0; 1.5 becomes 1.
  volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
  Mixer::Current().SetVolume(this, volume_);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace engine
