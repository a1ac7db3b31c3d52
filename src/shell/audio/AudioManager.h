// The two sound channels, music and effects, each with a volume that is kept between runs.
#pragma once

#include <memory>
#include <string>

#include "core/util/Singleton.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace barricade {

// Sits beside an audio source. One that loops plays a clip in place of the last; any other plays them on top.
class AudioPlayer : public Component {
 public:
  static void Describe(Type<AudioPlayer>& type);

  // Both do nothing while muted, or without a clip.
  void Play(const std::string& clipPath);
  void Play(std::shared_ptr<const AudioClip> clip);

  float Vol() const;
  void SetVol(float value);
  void SetEnable(bool enable) { SetVol(enable ? defaultVol : 0); }
  AudioSource& Source() const;

 private:
  void OnCreate() override;

  std::string saveKey = "Vol";
  float defaultVol = 1;
  Ref<AudioSource> _source;
};

class AudioManager : public Singleton<AudioManager> {
 public:
  static void Describe(Type<AudioManager>& type);

  void PlayMusic(const std::string& clip) { musicPlayer->Play(clip); }
  void PlaySfx(const std::string& clip) { sfxPlayer->Play(clip); }
  void PauseMusic();
  void UnPauseMusic();

  Ref<AudioPlayer> musicPlayer;
  Ref<AudioPlayer> sfxPlayer;
};

// Silent where there is no UI root.
void PlaySfx(const std::string& clip);

}  // namespace barricade
