/*
 * Plays clips through an audio source and keeps each player's volume in the preferences. OnCreate
 * restores the volume that SetVol saved, and AudioManager hands music and effects to one player
 * each. The free PlaySfx is the way in for callers that may run without a manager.
 */
#include "shell/audio/AudioManager.h"

#include "core/resources/UResources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/storage/Preferences.h"

namespace barricade {

REGISTER_COMPONENT(AudioPlayer);
REGISTER_COMPONENT(AudioManager);

void AudioPlayer::Describe(Type<AudioPlayer>& type) {
  type.Requires<AudioSource>()
      .Field("saveKey", &AudioPlayer::saveKey)
      .Field("defaultVol", &AudioPlayer::defaultVol)
      .Method("SetEnable", &AudioPlayer::SetEnable);
}

void AudioPlayer::Play(const std::string& clipPath) { Play(UResources::Load<AudioClip>(clipPath)); }

void AudioPlayer::Play(std::shared_ptr<const AudioClip> clip) {
  // A clip asked for at volume 0 is dropped, not kept, so raising the volume later does not start
  // it.
  if (!clip || Vol() <= 0) return;
  if (!_source->loop) return _source->PlayOneShot(std::move(clip));
  _source->Stop();
  _source->clip = std::move(clip);
  _source->Play();
}

float AudioPlayer::Vol() const { return _source->Volume(); }

void AudioPlayer::SetVol(float value) {
  _source->SetVolume(value);
  // Players that share a saveKey overwrite each other's saved volume.
  Global<Preferences>().SetString(saveKey, fmt::format("{}", value));
}

AudioSource& AudioPlayer::Source() const { return *_source; }

void AudioPlayer::OnCreate() {
  _source = Object().Get<AudioSource>();
  // A saved 0 counts as a value, so a muted player stays muted; only a missing or unreadable entry
  // gives the default.
  _source->SetVolume(ParseNumber<float>(Global<Preferences>().GetString(saveKey)).value_or(defaultVol));
}

void AudioManager::Describe(Type<AudioManager>& type) {
  type.Field("musicPlayer", &AudioManager::musicPlayer)
      .Field("sfxPlayer", &AudioManager::sfxPlayer)
      .Method("PlayMusic", &AudioManager::PlayMusic)
      .Method("PlaySfx", &AudioManager::PlaySfx);
}

void AudioManager::PauseMusic() { musicPlayer->Source().Pause(); }

void AudioManager::UnPauseMusic() { musicPlayer->Source().UnPause(); }

void PlaySfx(const std::string& clip) {
  if (const Ref<AudioManager> audio = AudioManager::Ins()) audio->PlaySfx(clip);
}

}  // namespace barricade
