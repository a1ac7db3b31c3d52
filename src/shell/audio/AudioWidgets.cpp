/*
 * Ties widgets to the audio players: a slider that sets a volume, and components that play an
 * effect on a click or when enabled.
 */
#include "shell/audio/AudioWidgets.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Slider.h"

namespace barricade {

REGISTER_COMPONENT(MusicSlider);
REGISTER_COMPONENT(AutoAudioBtn);
REGISTER_COMPONENT(PlaySfxOnEnable);

void MusicSlider::Describe(Type<MusicSlider>& type) {
  type.Field("musicOrSound", &MusicSlider::musicOrSound)
      .Field("slider", &MusicSlider::slider)
      .Method("OnSliderChange", &MusicSlider::OnSliderChange);
}

void MusicSlider::OnStart() {
  const AudioManager& audio = *AudioManager::Ins();
  // Chosen once at the start; OnSliderChange needs it set.
  _audioPlayer = musicOrSound ? audio.musicPlayer : audio.sfxPlayer;
  // A notifying call would come back through OnSliderChange and save the volume just read.
  slider->SetValueWithoutNotify(_audioPlayer->Vol());
}

void AutoAudioBtn::Describe(Type<AutoAudioBtn>& type) { type.Field("audioClipPath", &AutoAudioBtn::audioClipPath); }

void PlaySfxOnEnable::Describe(Type<PlaySfxOnEnable>& type) { type.Field("clip", &PlaySfxOnEnable::clip); }

void PlaySfxOnEnable::OnEnable() {
  if (!clip.empty()) PlaySfx(clip);
}

}  // namespace barricade
