/*
 * Plays one-shot sounds on audio sources that are reused. A source leaves the free queue for the
 * length of its sound and is then put back by a delayed call.
 */
#include "battle/stage/SoundManager.h"

#include "battle/Ports.h"
#include "core/resources/UResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(SoundManager);

void SoundManager::PlayMusicByType(MusicType type, float delayTime) {
  const float volume = BattlePorts::Get().SfxVolume();
  if (volume <= 0) return;
  const std::shared_ptr<AudioClip> clip = UResources::Load<AudioClip>("Audio/" + EnumName(type));
  if (!clip) return Log::Error("There is no sound \"Audio/{}\"", EnumName(type));

  const Ref<AudioSource> source = TakeFreeSource();
  source->SetVolume(volume);
  source->clip = clip;
  source->Play(delayTime);
  // A clip of 2 seconds with a delay of 0.5 gives its source back after 2.5.
  Invoke([this, source] { tempAudioSources.push_back(source); }, clip->Length() + delayTime);
}

Ref<AudioSource> SoundManager::TakeFreeSource() {
  // A source is added only when none is free, so their number follows the most sounds that have
  // overlapped.
  if (tempAudioSources.empty()) return Object().Add<AudioSource>();
  Ref<AudioSource> source = tempAudioSources.front();
  tempAudioSources.pop_front();
  return source;
}

}  // namespace barricade
