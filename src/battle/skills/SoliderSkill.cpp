/*
 * Carries a pooled skill through one use. Starting it binds the soldier, stores its stats,
 * activates the object and runs the subclass's routine. The soldier's removal recycles the object,
 * and disabling it undoes the binding, so the next use starts afresh.
 */
#include "battle/skills/SoliderSkill.h"

#include "battle/flow/ZombieSpawnManager.h"
#include "battle/stage/SceneView.h"
#include "battle/units/Solider.h"
#include "battle/units/Zombie.h"

namespace barricade {

void SoliderSkill::InitSkill(const ActiveSkillData& data, Solider& caster) {
  solider = caster;
  skillData = data;
  soliderDamage = static_cast<float>(caster.AttackPower());
  soliderHitRate = caster.HitRate();
  caster.Removed.Subscribe(this, &SoliderSkill::Recycle);
  // Activated only after the fields are set, and before the routine that needs them.
  Object().SetActive(true);
  StartRoutine(AttackEnemy());
}

bool SoliderSkill::BelongsTo(const Solider& caster) const { return solider == &caster; }

void SoliderSkill::Recycle() {
  // The pool is gone when the whole scene is being taken down.
  if (const Ref<PoolManager> pool = PoolManager::Ins()) pool->Despawn(Object());
}

void SoliderSkill::OnDisable() {
  // Otherwise the old soldier's removal would recycle this object while it serves another.
  if (solider) solider->Removed.Unsubscribe(this);
  solider = nullptr;
}

std::optional<Vec3> SoliderSkill::TargetPoint() const {
  return solider->FocusZombie ? std::optional(solider->FocusZombie->Object().Position()) : std::nullopt;
}

void SoliderSkill::Shoot(const char* effectPath) {
  PoolManager::Take(effectPath, solider->bulletSpawnPos->Position(), solider->Object().Rotation());
  solider->SkillShootBackTween();
}

void SoliderSkill::Shake() { SceneView::Current().SharkView({0.2f, 0.2f, 0}, 0.2f); }

void SoliderSkill::Hit(Zombie& zombie) {
  // Experience depends on what the hit returns, so not every hit need bring some.
  if (zombie.Hurt(Saturate(soliderDamage), soliderHitRate, skillData->CritRate, skillData->DamageArgs, false)) {
    AddExpToSolider();
  }
}

void SoliderSkill::HitAround(Vec3 point) {
  for (const Ref<Zombie>& zombie : ZombieSpawnManager::Ins()->GetZombiesFromCanShootByPos(point)) Hit(*zombie);
}

void SoliderSkill::AddExpToSolider() {
  // The soldier is empty once the skill has been disabled.
  if (solider) solider->AddExpForLevelUp();
}

}  // namespace barricade
