// The two ways a zombie is animated: bosses on a skeleton, monsters from baked frames.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace barricade {

class AnimatedMeshAnimator;

class IZombieAnim {
 public:
  virtual ~IZombieAnim() = default;

  virtual void Walk() = 0;
  virtual void Attack() = 0;
  virtual void Idle() = 0;
  virtual void Death() = 0;
};

class ZombieBossAnim : public Component, public IZombieAnim {
 public:
  void Walk() override;
  void Attack() override;
  void Idle() override;
  void Death() override;

 private:
  void OnCreate() override;

  Ref<Animator> _animator;
};

class ZombieMonsterAnim : public Component, public IZombieAnim {
 public:
  void Walk() override { PlayClip(0); }
  void Attack() override { PlayClip(1); }
  void Idle() override { Walk(); }
  void Death() override {}

 private:
  void OnCreate() override;
  void PlayClip(int index);

  Ref<AnimatedMeshAnimator> _animatedMeshAnimator;
};

}  // namespace barricade
