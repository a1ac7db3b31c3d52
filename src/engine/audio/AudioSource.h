// Plays sounds for a scene object, in real time whatever the time scale. Disabling it stops them all.
//   <AudioSource clip="Audio/Music" loop="true" volume="0.8"/>
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  // Starts `clip` from its beginning after `delay` seconds, in place of what an earlier call started.
  void Play(float delay = 0);
  // Plays a clip once, on top of whatever is playing. Null does nothing.
  void PlayOneShot(std::shared_ptr<const AudioClip> shot);

  // These three include the one-shots.
  void Stop();
  void Pause();
  void UnPause();
  // True while waiting out a delay, false while paused.
  bool IsPlaying() const;

  // From 0 to 1. A change also reaches what is playing.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  // Read by the next `Play`.
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnEnable = true;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  float volume_ = 1;
};

}  // namespace engine
