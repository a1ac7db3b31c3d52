/*
 * A zombie lives from Init to RecycleSelf and then goes back to the pool, so each Init has to
 * clear the last life. In the lane, ZombieSimpleMove carries it and RefreshMove decides from
 * several flags whether it may go; OnUpdate holds it behind another zombie. Triggers change its
 * phase: a barrier starts InAttack, and the attack area ends the lane walk and starts
 * AttackSolider, which moves the object itself. Both phases share hurtTarget as the thing being
 * hit. It can be shot only once PutZombieToShootList has been called, as FireArea does.
 */
#include "battle/units/Zombie.h"

#include "battle/Ports.h"
#include "battle/flow/ZombieSpawnManager.h"
#include "battle/hud/JumpText.h"
#include "battle/stage/BossCameraTransition.h"
#include "battle/stage/PrefabsPath.h"
#include "battle/stage/SceneView.h"
#include "battle/stage/SoundManager.h"
#include "battle/units/Solider.h"
#include "battle/units/SoliderManager.h"
#include "battle/units/ZombieAnim.h"
#include "battle/units/ZombieSimpleMove.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Type.h"
#include "model/economy/CommonService.h"
#include "model/progress/TaskService.h"
#include "model/services/Services.h"
#include "model/tables/EnemyData.h"
#include "model/upgrades/EquipService.h"

namespace barricade {
namespace {

constexpr float QueueDistance = 1.5f;
// Wait in seconds between the start of the attack animation and the hit.
constexpr float WindUpTime = 0.5f;
constexpr float RestAfterKill = 1.6f;

}  // namespace

REGISTER_COMPONENT(Zombie);
REGISTER_COMPONENT(FireArea);

void Zombie::Describe(Type<Zombie>& type) { type.Method("Shark", &Zombie::Shark); }

Ref<Zombie> Zombie::Of(const SceneObject& object) {
  return object.tag == ConstantTags::Zombie ? object.Get<Zombie>() : nullptr;
}

void Zombie::OnCreate() {
  _zombieAnim = Object().Get<IZombieAnim>();
  _zombieSimpleMove = Object().Get<ZombieSimpleMove>();
  _attackRadius = _zombieSimpleMove->speed.z;
  LoadPrefab(PrefabsPath::ZombieShadow)->Clone(Object());
}

void Zombie::Init(const CharacterCommonData& data) {
  ResetData();
  // The cast to a reference throws std::bad_cast when the data is not an EnemyData.
  CharacterType = dynamic_cast<const EnemyData&>(data).CharacterType;
  Character::Init(data);
  Walk();
  CheckDoBossAction();
}

void Zombie::ResetData() {
  IsDead = isLimitMove = canBeShoot = inSoliderArea = inEntrance_ = false;
  isMoving = true;
  hurtTarget = nullptr;
  _attackingSolider = nullptr;
  limitEffect.Hide();
  _zombieSimpleMove->ResetMove();
}

void Zombie::CheckDoBossAction() {
  if (!IsBoss()) return;
  inEntrance_ = true;
  // Undoes the walk that Init has just started; the boss stands until the camera transition calls
  // back.
  RefreshMove();
  SoundManager::Ins()->PlayMusicByType(MusicType::BossCome);
  Object().Get<BossCameraTransition>()->Show([this] {
    inEntrance_ = false;
    RefreshMove();
  });
}

void Zombie::PutZombieToShootList() {
  canBeShoot = true;
  ZombieSpawnManager::Ins()->ZombieCanShoot(*this);
}

// Walking

void Zombie::Walk() {
  RefreshMove();
  _zombieAnim->Walk();
}

// Several things hold a zombie still, and the end of one must not set it walking through the others.
void Zombie::RefreshMove() { _zombieSimpleMove->SimpleMove(isMoving && !isLimitMove && !inEntrance_ && !hurtTarget); }

void Zombie::OnUpdate() {
  // Among the soldiers the queue check must not run, since its RefreshMove could start the lane
  // walk again.
  if (inSoliderArea || isLimitMove) return;
  const Ray ahead{Object().Position(), Object().Forward()};
  const bool isFree = !Physics::Raycast(ahead, QueueDistance, {.tag = ConstantTags::Zombie});
  if (isFree != std::exchange(isMoving, isFree)) RefreshMove();
}

void Zombie::SlowDown(float time) { _zombieSimpleMove->SlowDown(time); }

void Zombie::LimitMove(float time) {
  // A running RecoverFromLimit reads the new time, so 3 seconds asked for with 1 left hold the
  // zombie for about 3 more.
  limitTime = time;
  if (std::exchange(isLimitMove, true)) return;
  limitEffect.Show(Object());
  RefreshMove();
  StartRoutine(RecoverFromLimit());
}

Routine Zombie::RecoverFromLimit() {
  constexpr float Tick = 0.1f;
  while (limitTime > 0) {
    // Time is counted in whole ticks: 0.25 takes three waits, or 0.3 seconds.
    limitTime -= Tick;
    co_await Seconds(Tick);
  }
  isLimitMove = false;
  limitTime = 0;
  limitEffect.Hide();
  RefreshMove();
}

// Attacking

void Zombie::OnTriggerEnter(SceneObject& other) {
  if (inSoliderArea) return;
  if (other.tag == ConstantTags::Barrier) {
    hurtTarget = other.Get<IHurt>();
    if (hurtTarget) Attack();
  } else if (other.tag == ConstantTags::ZombieAttackArea) {
    inSoliderArea = true;
    _zombieSimpleMove->SimpleMove(false, true);
    // Left running, it would share hurtTarget with the attack on the soldiers.
    barrierAttack_.Stop();
    StartRoutine(AttackSolider());
  }
}

void Zombie::Attack() {
  RefreshMove();
  barrierAttack_.Stop();  // on a barrier that has just been replaced
  barrierAttack_ = StartRoutine(InAttack());
}

Routine Zombie::InAttack() {
  _zombieAnim->Idle();
  while (true) {
    _zombieAnim->Attack();
    co_await Seconds(WindUpTime);
    // The attack ends when the target is gone or Hurt returns true; otherwise the next blow
    // follows after AttackInterval and another wind-up.
    if (!hurtTarget || hurtTarget->Hurt(AttackPower(), HitRate(), CritChance(), 1, IsBoss())) break;
    co_await Seconds(AttackInterval());
  }
  hurtTarget = nullptr;
  _attackingSolider = nullptr;
  // Walk would restart the lane movement now that hurtTarget is empty, so among the soldiers the
  // zombie only idles.
  inSoliderArea ? _zombieAnim->Idle() : Walk();
}

Routine Zombie::AttackSolider() {
  for (;; co_await FrameEnd()) {
    if (!_attackingSolider || _attackingSolider->IsDead ||
        _attackingSolider->RoundZombieCount >= SoliderManager::MaxRoundZombieCount) {
      // The nearest soldier may be the same crowded one, and is then attacked all the same.
      _attackingSolider = SoliderManager::Ins()->GetCloseSoliderByPos(Object().Position());
    }
    if (!_attackingSolider) {
      co_await Wander();
    } else if (const Vec3 target = _attackingSolider->Object().Position(); DistanceTo(target) > _attackRadius) {
      Object().LookAt(target);
      // Here _attackRadius serves as units per second: at 1.5 the zombie closes in at that speed
      // and stops once it is within 1.5.
      Object().SetPosition(MoveTowards(Object().Position(), target, _attackRadius * Time::Delta()));
    } else {
      ++_attackingSolider->RoundZombieCount;
      hurtTarget = _attackingSolider;
      co_await InAttack();
      co_await Seconds(RestAfterKill);
      _zombieAnim->Walk();
    }
  }
}

Routine Zombie::Wander() {
  Vec3 target = SoliderManager::Ins()->GetRandomStandPos();
  target.x += static_cast<float>(Random::Range(-3, 3));
  target.z += static_cast<float>(Random::Range(-2, 2));
  tween::LookAt(Object(), target, 0.1f);
  co_await Seconds(1);
  // Lasts 4.9 seconds, within the 5 waited for below, so the move is over before AttackSolider
  // sets the position itself.
  tween::Move(Object(), target, 4.9f).WithEase(Ease::Linear);
  co_await Seconds(5);
}

void Zombie::Shark() { SceneView::Current().SharkView(Vec3(0.05f), 0.2f); }

// Being hit, and dying

void Zombie::PlayHitEffect() { PoolManager::Take(PrefabsPath::ZombieDamageEffect, Object().Position() + axis::Up); }

void Zombie::JumpText(int damage, bool isCrit) { JumpTextPool::Ins()->ShowDamageText(damage, ToUIPosition(), isCrit); }

void Zombie::Dead() {
  // Keeps a second hit on a dead zombie from paying coins and progress again.
  if (IsDead) return;
  Character::Dead();
  PlayDeathEffect();
  ZombieSpawnManager::Ins()->ZombieDead(*this);
  RecycleSelf();
  if (GameManager::Ins()->GameMode == GameMode::Level) DropCoins();
  SoundManager::Ins()->PlayMusicByType(IsBoss() ? MusicType::BossDead : MusicType::ZombieDead);
  CountProgress(IsBoss() ? TaskType::KillBoss : TaskType::KillEnemy);
}

void Zombie::ForceDead(bool generateCoin) {
  if (generateCoin) return Dead();
  if (IsDead) return;
  Character::Dead();
  PlayDeathEffect();
  RecycleSelf();
}

void Zombie::PlayDeathEffect() {
  // Read while the zombie still stands there; both callers recycle it afterwards.
  const Vec3 feet = Object().Position();
  if (!Services::Common().BloodyMode) {
    PoolManager::Take(PrefabsPath::GetExplosion(), feet + axis::Up);
    return;
  }
  const Quat yaw = FromEuler(Vec3(0, Random::Range(-20, -160), 0));
  PoolManager::Take(PrefabsPath::ZombieDeadBody, feet + axis::Up * 0.01f, yaw)
      .SetLocalScale(Vec3(IsBoss() ? 0.6f : 0.15f));
  PoolManager::Take(IsBoss() ? PrefabsPath::BossExplosionBloody : PrefabsPath::ZombieExplosionBloody, feet + axis::Up);
}

void Zombie::DropCoins() {
  const float gain = Services::Equip().GetGainValue(EquipGainType::NormalLevelCoinDrop, true);
  const BigInt coins =
      Services::Common().GetEnemyDropCoinsByLevel(CharacterType, GameManager::Ins()->LevelArgs, true, gain);
  BattlePorts::Get().AddCoinByTween(coins, ToUIPosition(), IsBoss());
}

void Zombie::RecycleSelf() {
  if (_attackingSolider) --_attackingSolider->RoundZombieCount;
  tween::Kill(Object());  // a stroll would go on in its next life
  PoolManager::Ins()->Despawn(Object());
}

// Until a zombie has entered, CanBeHurt is false and shooters do not keep it as a target. Other
// objects give an empty reference and are ignored.
void FireArea::OnTriggerEnter(SceneObject& other) {
  if (const Ref<Zombie> zombie = Zombie::Of(other)) zombie->PutZombieToShootList();
}

}  // namespace barricade
