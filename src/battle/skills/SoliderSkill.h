// The base of the heroes' ten active skills. Each is a pooled object that runs one routine for one soldier.
#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "model/tables/HeroSkillData.h"

namespace barricade {

class Solider;
class Zombie;

// A skill's ID, and the class that its template carries.
NAMED_ENUM(SoliderSkillType, Bombard = 10001, QuickShoot = 10002, EnergyPotion = 10003, Radiation = 10004,
           Explosive = 10005, Mine = 10006, HeadShot = 10007, ArmourPiercing = 10008, Robot = 10009, Battery = 10010);

// A skill ends, and goes back to the pool, as soon as its soldier is gone: `AttackEnemy` can rely on having one.
class SoliderSkill : public Component {
 public:
  // Activates the object and starts the skill.
  void InitSkill(const ActiveSkillData& data, Solider& caster);
  bool BelongsTo(const Solider& caster) const;
  void Recycle();

 protected:
  virtual Routine AttackEnemy() = 0;
  void OnDisable() override;

  // Where the soldier's target stands; nothing when it has none.
  std::optional<Vec3> TargetPoint() const;
  // The muzzle effect and the recoil with which a thrown skill starts.
  void Shoot(const char* effectPath);
  static void Shake();
  // One hit with the soldier's stats as they were at the start.
  void Hit(Zombie& zombie);
  void HitAround(Vec3 point);
  void AddExpToSolider();

  Ref<Solider> solider;
  std::optional<ActiveSkillData> skillData;
  float soliderDamage = 0;
  float soliderHitRate = 0;
};

}  // namespace barricade
