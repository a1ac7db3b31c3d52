// Tells when an animation is about to end.
#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"

namespace barricade {

class AnimatorCheckEnd : public Component {
 public:
  static void Describe(Type<AnimatorCheckEnd>& type);

  // The one on this object, unless it is set.
  Ref<Animator> animator;
  // Once a cycle: when it is 90 % through, or when a frame jumps past its end.
  Event<const AnimatorState&, const AnimationClip&> OnAnimatorStateEnd;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float _lastNormalizedTime = 0;
  bool thisAnimAlreadyEnd = false;
};

}  // namespace barricade
