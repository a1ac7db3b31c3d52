// One hero on the battlefield: it shoots, takes buffs, earns kills, walks in and out, and dies.
#pragma once

#include <memory>

#include "battle/stage/PoolManager.h"
#include "battle/units/Character.h"
#include "engine/tween/Tween.h"
#include "model/heroes/HeroInfo.h"

namespace engine {
class Animator;
}

namespace barricade {

class SoliderSkill;
class Zombie;
struct ActiveSkillData;

// Never reused: a revived hero gets a new one.
class Solider : public Character {
 public:
  // In its stand point, which faces away from the zombies.
  static inline const Vec3 RestingEuler{0, 180, 0};

  static void Describe(Type<Solider>& type);

  using Character::Init;
  void Init(HeroPtr info);

  // The hero's stats times the equipment's gains, as they are at this moment.
  int Hp() const override;
  int power() const override;
  int defense() const override;
  float dodgeRate() const override;
  float AttackInterval() const override;

  void Fire(bool fire);
  // Of one bullet at the present target.
  int GetDamageValue() const;
  // Credits one kill to the hero.
  void AddExpForLevelUp();

  void ReleaseSkill(const ActiveSkillData& skillData);
  // Raises a stat by the share `val` for some seconds, in place of a buff of the same kind. Throws for `Paralysis`.
  void InfluenceByActiveSkill(BuffType type, float val, float time);
  void SkillShootBackTween();

  // The hero hears of it once the body has fallen.
  void Dead() override;
  // Withdraws the hero, alive. That destroys this soldier.
  void RemoveFromHeroInfo();

  // Into the area, out of it, into a black hole, and out of one.
  void ResetWalk();
  void Walk();
  void WalkTarget(Vec3 pos);
  void ComeFromHole(Vec3 holePos);

  // The muzzle, whose object is the flash.
  Ref<SceneObject> bulletSpawnPos;
  Ref<Zombie> FocusZombie;
  int RoundZombieCount = 0;
  // Just before it is destroyed.
  Event<> Removed;

 private:
  struct Buff {
    AttachedEffect effect;
    RoutineHandle expiry;
  };

  void OnCreate() override;
  void OnDestroy() override;

  float Geared(EquipGainType type, float stat) const;
  void SetHpSlider();
  void RegisterDoubleAttack();
  void CheckDoubleAttack();

  Routine Shooting();
  void ShootBullet();
  void BulletLight();
  Routine FireActive();
  void EndFireByDead();
  void DestroySkillObj();

  void InfluencePowerBySkillBuff(float val, float time);
  void InfluenceAttackIntervalBySkillBuff(float val, float time);
  void InfluenceDefenseBySkillBuff(float val, float time);
  void InfluenceHitBySkillBuff(float val, float time);
  void StartBuff(Buff& buff, SceneObject& effectParent, float time, std::function<void()> restore);
  static Routine SkillOverCallBack(Buff* buff, float time, std::function<void()> restore);

  Sequence StartWalk();
  void SetWalking(bool walking);

  HeroPtr _heroInfo;
  Ref<Animator> _animator;
  Ref<SoliderSkill> _soliderSkill;
  bool isDoubleAttack = false;
  float fireDarkTime = 0;
  RoutineHandle shooting_;
  Tween tw;
  Tween turn_;
  Tween recoil_;

  AttachedEffect _attackUpBuff{"Prefabs/ActiveSkill/DoublePower"};
  Buff powerBuff_{AttachedEffect("Prefabs/ActiveSkill/Buff_Power")};
  Buff intervalBuff_{AttachedEffect("Prefabs/ActiveSkill/Buff_ShootRate")};
  Buff defenseBuff_{AttachedEffect("Prefabs/ActiveSkill/Buff_Defense")};
  Buff hitBuff_{AttachedEffect("Prefabs/ActiveSkill/Buff_Hit")};
};

}  // namespace barricade
