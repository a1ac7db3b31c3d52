#include "battle/units/ZombieAnim.h"

#include "battle/units/AnimatedMeshAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/reflect/Type.h"

namespace barricade {

REGISTER_COMPONENT(ZombieBossAnim);
REGISTER_COMPONENT(ZombieMonsterAnim);

void ZombieBossAnim::OnCreate() { _animator = Object().GetInChildren<Animator>(); }

void ZombieBossAnim::Walk() { _animator->SetBool("Walk", true); }

void ZombieBossAnim::Idle() { _animator->SetBool("Walk", false); }

void ZombieBossAnim::Attack() { _animator->SetTrigger("Attack" + std::to_string(Random::Range(1, 3))); }

void ZombieBossAnim::Death() { _animator->SetTrigger("Dead" + std::to_string(Random::Range(1, 5))); }

void ZombieMonsterAnim::OnCreate() { _animatedMeshAnimator = Object().GetInChildren<AnimatedMeshAnimator>(); }

void ZombieMonsterAnim::PlayClip(int index) {
  _animatedMeshAnimator->Play(_animatedMeshAnimator->FrameInformations.at(index).Name, 0);
}

}  // namespace barricade
