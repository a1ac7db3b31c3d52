// An enemy: it walks its lane, queues behind others, breaks the barrier and then goes for the soldiers.
#pragma once

#include "battle/stage/PoolManager.h"
#include "battle/units/Character.h"
#include "engine/physics/Collider.h"

namespace barricade {

class IZombieAnim;
class Solider;
class ZombieSimpleMove;

class Zombie : public Character, public ContactListener {
 public:
  static void Describe(Type<Zombie>& type);
  // The zombie that a trigger volume has met; empty when it met something else.
  static Ref<Zombie> Of(const SceneObject& object);
  // Whether a shooter may keep this target. One that died and came back from the pool is a stranger.
  static bool IsTarget(const Ref<Zombie>& zombie) { return zombie && zombie->CanBeHurt(); }

  // `data` must be an `EnemyData`.
  void Init(const CharacterCommonData& data) override;

  bool CanBeHurt() const override { return !IsDead && canBeShoot; }
  void PutZombieToShootList();

  // Another call of either replaces the time that is left.
  void SlowDown(float time);
  void LimitMove(float time);

  // The full death, with its report, coins and progress. It happens once.
  void Dead() override;
  // Without `generateCoin`, the zombie only bursts and leaves.
  void ForceDead(bool generateCoin);

  // For animation events: a light shake of the camera.
  void Shark();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerEnter(SceneObject& other) override;
  void PlayHitEffect() override;
  void JumpText(int damage, bool isCrit) override;

  bool IsBoss() const { return CharacterType == CharacterType::Boss; }
  void ResetData();
  void CheckDoBossAction();
  void Walk();
  void Attack();
  void RefreshMove();

  Routine InAttack();
  Routine AttackSolider();
  Routine Wander();
  Routine RecoverFromLimit();

  void PlayDeathEffect();
  void DropCoins();
  void RecycleSelf();

  // Nobody stands in its way.
  bool isMoving = true;
  bool canBeShoot = false;
  bool inSoliderArea = false;
  bool isLimitMove = false;
  bool inEntrance_ = false;
  // Both its reach and its speed among the soldiers.
  float _attackRadius = 0;
  float limitTime = 0;
  AttachedEffect limitEffect{"Prefabs/Effect/LimitMove"};

  Ref<ZombieSimpleMove> _zombieSimpleMove;
  Ref<IZombieAnim> _zombieAnim;
  Ref<IHurt> hurtTarget;
  Ref<Solider> _attackingSolider;
  RoutineHandle barrierAttack_;
};

// The part of the battlefield in which zombies can be shot.
class FireArea : public Component, public ContactListener {
  void OnTriggerEnter(SceneObject& other) override;
};

}  // namespace barricade
