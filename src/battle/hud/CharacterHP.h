// The HP bar that follows a soldier, with its hero's quality and rank.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace barricade {

class Character;

class CharacterHP : public Component {
 public:
  static void Describe(Type<CharacterHP>& type);

  void SetHpSlider(float progress);
  void SetQuality(int quality);
  void SetLevel(int level);
  // Destroys the bar once its unit is gone.
  void SetPosition();

  Ref<Character> _attachCharacter;

 private:
  void OnStart() override { SetPosition(); }
  void OnLateUpdate() override { SetPosition(); }

  Ref<Image> characterHpSlider;
  Ref<Image> soliderQualityImg;
  Ref<Image> levelImg;
  int _level = 0;
  Tween fill_;
};

}  // namespace barricade
