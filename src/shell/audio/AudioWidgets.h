// The components by which templates play sounds and set volumes.
#pragma once

#include "engine/toolkit/PointerHandlers.h"
#include "shell/audio/AudioManager.h"

namespace engine {
class Slider;
}

namespace barricade {

//   <Use template="Kit/Slider" onChanged="MusicSlider.OnSliderChange">
//     <MusicSlider musicOrSound="true" slider="#."/>
//   </Use>
class MusicSlider : public Component {
 public:
  static void Describe(Type<MusicSlider>& type);

  void OnSliderChange(float val) { _audioPlayer->SetVol(val); }

 private:
  void OnStart() override;

  // True for the music.
  bool musicOrSound = false;
  Ref<Slider> slider;
  Ref<AudioPlayer> _audioPlayer;
};

class AutoAudioBtn : public Component, public ClickHandler {
 public:
  static void Describe(Type<AutoAudioBtn>& type);

  void OnPointerClick(const PointerEvent& /*event*/) override { PlaySfx(audioClipPath); }

 private:
  std::string audioClipPath = "Audio/click";
};

// <PlaySfxOnEnable clip="Audio/Reward"/>
class PlaySfxOnEnable : public Component {
 public:
  static void Describe(Type<PlaySfxOnEnable>& type);

 private:
  void OnEnable() override;

  std::string clip;
};

}  // namespace barricade
