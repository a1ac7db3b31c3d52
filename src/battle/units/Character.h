// The base of soldiers and zombies: their stats, and the formula that every hit goes through.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "model/Types.h"
#include "model/tables/CharacterCommonData.h"

namespace barricade {

class CharacterHP;

// Whatever a bullet, a skill or a zombie can hit.
class IHurt {
 public:
  // As a hit rate or a crit rate, these give the best chance there is, and none.
  static constexpr float Always = 999;
  static constexpr float Never = -1;

  virtual ~IHurt() = default;

  // True when the target is out of play afterwards: dead, destroyed, or unable to take damage.
  virtual bool Hurt(int damage, float hitRate, float critRate, float damageArgs, bool forceDead) = 0;
};

class Character : public Component, public IHurt {
 public:
  virtual void Init(const CharacterCommonData& data) { SetCharacterPropertyData(data, false); }
  // A refresh moves the current HP by as much as the maximum has moved, but neither kills nor revives.
  void SetCharacterPropertyData(const CharacterCommonData& data, bool isRefresh);

  bool Hurt(int damage, float attackerHitRate, float critRate, float damageArgs, bool forceDead) override;
  virtual bool CanBeHurt() const { return !IsDead; }
  void ChangeCharacterHp(int addHp);
  // By a share of the maximum.
  void SetCharacterHp(float addHpPercent);
  virtual void Dead() { IsDead = true; }

  // The stats before any buff.
  virtual int Hp() const { return row_.Life; }
  virtual int power() const { return row_.Attack; }
  virtual int defense() const { return row_.Defense; }
  virtual float dodgeRate() const { return row_.DodgeRate; }

  // The stats in use.
  int CurrentHp() const { return _curHp; }
  int AttackPower() const { return _curPower; }
  float HitRate() const { return _curHitRate; }
  float CritChance() const { return row_.CritChance; }
  virtual float AttackInterval() const { return _curAttackInterval; }

  float DistanceTo(Vec3 point) const { return glm::distance(Object().Position(), point); }
  // Just below its feet, in the UI camera's world.
  Vec3 ToUIPosition() const;

  bool IsDead = false;
  barricade::CharacterType CharacterType = CharacterType::Monster;

 protected:
  virtual void PlayHitEffect() {}
  virtual void JumpText(int /*damage*/, bool /*isCrit*/) {}
  virtual void HurtTween() {}

  float attackInterval() const { return row_.AttackSpeed; }
  float hitRate() const { return row_.HitRate; }

  int _curPower = 0;
  int _curDefense = 0;
  float _curAttackInterval = 1.5f;
  float _curHitRate = 0;
  // Only soldiers have one.
  Ref<CharacterHP> _characterHp;

 private:
  void ShowHp();

  CharacterCommonData row_;
  int _curHp = 0;
  // The maximum as it was when the stats were last set.
  int knownHp_ = 0;
};

// The living unit nearest to `pos` and nearer than `limit`; the earliest among equals.
template <class Unit>
Ref<Unit> NearestLiving(const std::vector<Ref<Unit>>& units, Vec3 pos, float limit) {
  Ref<Unit> nearest;
  for (const Ref<Unit>& unit : units) {
    const float distance = unit->DistanceTo(pos);
    if (unit->IsDead || distance >= limit) continue;
    limit = distance;
    nearest = unit;
  }
  return nearest;
}

}  // namespace barricade
