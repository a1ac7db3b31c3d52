// The motions with which dialogs open, in real time.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace barricade {

// Opens its rectangle, usually a mask, from the middle upwards and downwards.
class DialogMask : public Component {
 public:
  static void Describe(Type<DialogMask>& type);

 private:
  void OnStart() override;

  float duration = 0.5f;
  Ease ease = Ease::OutCubic;
};

NAMED_ENUM(DialogTweenType, FromRight = 0, FromBottom = 1);

// Slides its object into place from `offset` away, with a sound.
class DialogTween : public Component {
 public:
  static void Describe(Type<DialogTween>& type);

 private:
  void OnStart() override;

  DialogTweenType tweenType = DialogTweenType::FromRight;
  float offset = 1100;
  float duration = 0.3f;
  Ease ease = Ease::OutBack;
};

}  // namespace barricade
