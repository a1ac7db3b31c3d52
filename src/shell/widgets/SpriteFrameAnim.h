// Plays a list of sprites on the image and the sprite renderer of its object.
#pragma once

#include <vector>
#include "core/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace barricade {

class SpriteFrameAnim : public Component {
 public:
  static void Describe(Type<SpriteFrameAnim>& type);

  // Both are ignored with `playOnLoad`.
  void PlayLoop() { Play(true); }
  void PlayOnce() { Play(false); }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void Play(bool loop);
  void ShowFrame(int index);

  std::vector<SpritePtr> sprites;
  // Of one frame.
  float duration = 0.1f;
  // How much longer the first frame stays in every loop but the first.
  float coldTime = 0;
  bool isLoop = true;
  bool playOnLoad = true;
  bool setNativeSize = false;
  bool playOnEnable = false;

  float _coldTime = 0;
  float _playedTime = 0;
  bool _isPlaying = false;
  int _lastIndex = -1;
};

}  // namespace barricade
