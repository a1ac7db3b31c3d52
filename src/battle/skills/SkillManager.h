// Fires the player's team skills and the heroes' own. Costs and cooldowns are the callers' business.
#pragma once

#include "core/util/Singleton.h"

namespace barricade {

class SkillData;
class Solider;
class SoliderSkill;
struct ActiveSkillData;

class SkillManager : public Singleton<SkillManager> {
 public:
  // Throws for a type that is none of the four.
  void UseSkill(const SkillData& skillData);
  // A thunderclap that kills every zombie it touches.
  void ClearScreenZombies();
  // The skill's object stays inactive until its icon has popped up.
  Ref<SoliderSkill> SoliderReleaseSkill(const ActiveSkillData& skillData, Solider& solider);

 private:
  void ReleaseAttackSkill(const SkillData& skillData);
  Routine AttackEffect(float damage);
  static void ReleaseElectricBarrier(const SkillData& skillData);
  static void ReleaseLurker(const SkillData& skillData);
  static void ReleaseLimit(const SkillData& skillData);
};

}  // namespace barricade
