/*
 * A soldier's stats come from its hero record times equipment gains, while buffs overwrite the
 * current values for a time and put the plain ones back when they expire. Fire starts or stops a
 * routine that picks a zombie, aims and sends off a bullet. Init has to run first, since the stats
 * and the HP bar read the hero record. Walks are tween sequences that replace one another through
 * StartWalk. Death and withdrawal both stop the routines and recycle the skill object before the
 * hero is told.
 */
#include "battle/units/Solider.h"

#include "battle/Ports.h"
#include "battle/flow/ZombieSpawnManager.h"
#include "battle/hud/CharacterHP.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SoliderSkill.h"
#include "battle/stage/PrefabsPath.h"
#include "battle/stage/SoundManager.h"
#include "battle/units/Bullet.h"
#include "battle/units/Zombie.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/reflect/Type.h"
#include "model/economy/DoubleAttackService.h"
#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"

namespace barricade {
namespace {

constexpr float AimTime = 0.2f;
constexpr float FlashTime = 0.1f;
constexpr float FallTime = 2.5f;
constexpr float TurnBackTime = 0.5f;

float Gain(EquipGainType type) { return Services::Equip().GetGainValue(type, true); }

float Gain(EquipGainType type, RoleType role) { return Services::Equip().GetGainValue(type, role, true); }

}  // namespace

REGISTER_COMPONENT(Solider);

void Solider::Describe(Type<Solider>& type) { type.Field("bulletSpawnPos", &Solider::bulletSpawnPos); }

void Solider::OnCreate() { _animator = Object().GetInChildren<Animator>(); }

void Solider::OnDestroy() {
  Removed.Raise();
  // A hidden bar cannot notice that its soldier is gone.
  if (_characterHp) _characterHp->Object().Destroy();
}

void Solider::Init(HeroPtr info) {
  _heroInfo = std::move(info);
  Init(_heroInfo->Data);
  CharacterType = CharacterType::Solider;
  RegisterDoubleAttack();
  SetHpSlider();
}

// The bar is cloned under the HUD and not under the soldier, so OnDestroy has to remove it
// separately.
void Solider::SetHpSlider() {
  _characterHp = LoadPrefab(PrefabsPath::CharacterHpPrefab)->Clone(BattlePorts::Get().Hud())->Get<CharacterHP>();
  _characterHp->_attachCharacter = this;
  _characterHp->SetQuality(static_cast<int>(_heroInfo->Quality));
  _characterHp->SetLevel(_heroInfo->Rank);
}

// Stats

float Solider::Geared(EquipGainType type, float stat) const {
  // Two gains multiply the stat, one for the hero's role and one asked for RoleType::None. A stat
  // of 100 with gains of 1.2 and 1.5 gives 180.
  return Gain(type, _heroInfo->Data.RoleType) * stat * Gain(type, RoleType::None);
}

int Solider::Hp() const { return Saturate(Geared(EquipGainType::Life, static_cast<float>(_heroInfo->Data.Life))); }

int Solider::power() const {
  return Saturate(Geared(EquipGainType::Attack, static_cast<float>(_heroInfo->Data.Attack)));
}

int Solider::defense() const {
  return Saturate(Geared(EquipGainType::Armor, static_cast<float>(_heroInfo->Data.Defense)));
}

float Solider::dodgeRate() const { return Geared(EquipGainType::Dodge, _heroInfo->Data.DodgeRate); }

// The gain multiplies the time between shots, so a smaller one means faster fire. A current
// interval of 2 with a gain of 0.8 gives 0.8 seconds.
float Solider::AttackInterval() const { return _curAttackInterval * Gain(EquipGainType::AttackSpeed) * 0.5f; }

// Double attack comes first, then the gain against the target's kind, which is left out without a
// target. An attack power of 100, doubled, with a boss gain of 1.5 gives 300.
int Solider::GetDamageValue() const {
  const int damage = Saturate(AttackPower() * (isDoubleAttack ? 2.0 : 1.0));
  if (!FocusZombie) return damage;
  const bool isBoss = FocusZombie->CharacterType == CharacterType::Boss;
  return Saturate(static_cast<float>(damage) * Gain(isBoss ? EquipGainType::BossDamage : EquipGainType::EnemyDamage));
}

void Solider::RegisterDoubleAttack() {
  Services::DoubleAttack().DoubleAttackChange.Subscribe(this, &Solider::CheckDoubleAttack);
  // A double attack that began before this soldier existed has raised its event already, so the
  // state is read once by hand.
  CheckDoubleAttack();
}

void Solider::CheckDoubleAttack() {
  isDoubleAttack = Services::DoubleAttack().IsRun;
  isDoubleAttack ? _attackUpBuff.Show(Object()) : _attackUpBuff.Hide();
}

void Solider::AddExpForLevelUp() {
  if (!_heroInfo->KillEnemy()) return;
  _characterHp->SetLevel(_heroInfo->Rank);
  SoundManager::Ins()->PlayMusicByType(MusicType::Ready);
}

// Shooting

void Solider::Fire(bool fire) {
  if (IsDead) return;
  // Stopping the old routine first keeps a repeated Fire(true) from running two shooting loops at
  // once, and drops a shot still being aimed.
  shooting_.Stop();
  turn_.Kill();
  if (fire) {
    shooting_ = StartRoutine(Shooting());
  } else {
    turn_ = tween::LocalRotate(Object(), RestingEuler, TurnBackTime);
  }
}

Routine Solider::Shooting() {
  // The wait sits in the loop header, so the first shot needs no wait and a continue still passes
  // through one; otherwise a soldier with no target would loop without ever yielding. A full cycle
  // is the interval plus the aim: 1 second makes a shot every 1.2.
  for (;; co_await Seconds(AttackInterval())) {
    if (!Zombie::IsTarget(FocusZombie))
      FocusZombie = ZombieSpawnManager::Ins()->GetNearZombieToShoot(Object().Position());
    if (!FocusZombie) continue;
    turn_ = tween::LookAt(Object(), FocusZombie->Object().Position(), 0.1f);
    _animator->SetTrigger("Attack");
    BattlePorts::Get().PlaySfx("Audio/Shoot_" + std::to_string(Random::Range(1, 4)));
    co_await Seconds(AimTime);
    // A level that ends while the soldier aims takes its zombies along.
    if (FocusZombie) ShootBullet();
  }
}

void Solider::ShootBullet() {
  Bullet& bullet = Bullet::Take(PrefabsPath::GetBullet(), bulletSpawnPos->Position());
  bullet.Object().SetLocalScale(Vec3(isDoubleAttack ? 2 : 1));
  bullet.SetTarget(FocusZombie->Object().Position());
  bullet.Init(GetDamageValue(), HitRate(), CritChance(), this);
  BulletLight();
}

void Solider::BulletLight() {
  bulletSpawnPos->SetActive(!bulletSpawnPos->ActiveSelf());
  // A timer above zero means FireActive is still running, and refilling it is enough; a second
  // routine would count the same timer down twice as fast.
  if (std::exchange(fireDarkTime, FlashTime) <= 0) StartRoutine(FireActive());
}

Routine Solider::FireActive() {
  while (fireDarkTime > 0) {
    co_await NextFrame();
    fireDarkTime -= Time::Delta();
  }
  fireDarkTime = 0;
  bulletSpawnPos->SetActive(false);
}

// Skills and buffs

void Solider::ReleaseSkill(const ActiveSkillData& skillData) {
  if (!IsDead) _soliderSkill = SkillManager::Ins()->SoliderReleaseSkill(skillData, *this);
}

void Solider::SkillShootBackTween() {
  // A punch ends where it began, which would drag a walking soldier back.
  if (tw.IsRunning() || recoil_.IsRunning()) return;
  recoil_ = tween::Punch(Object(), Object().Up() * -0.3f, 0.2f);
}

void Solider::InfluenceByActiveSkill(BuffType type, float val, float time) {
  if (IsDead) return;
  switch (type) {
    case BuffType::None:
      return;
    case BuffType::InfluencePower:
      return InfluencePowerBySkillBuff(val, time);
    case BuffType::InfluenceAttackInterval:
      return InfluenceAttackIntervalBySkillBuff(val, time);
    case BuffType::InfluenceDefense:
      return InfluenceDefenseBySkillBuff(val, time);
    case BuffType::InfluenceHit:
      return InfluenceHitBySkillBuff(val, time);
    default:
      throw std::out_of_range("type: a soldier cannot take the buff " + EnumName(type));
  }
}

void Solider::InfluencePowerBySkillBuff(float val, float time) {
  SoundManager::Ins()->PlayMusicByType(MusicType::Intensify);
  // Starts from power(), not from the current value, so buffs do not pile up: at 100, a val of 0.5
  // gives 150, and a second one gives 150 again.
  _curPower = Saturate((val + 1) * static_cast<float>(power()));
  StartBuff(powerBuff_, Object(), time, [this] { _curPower = power(); });
}

void Solider::InfluenceAttackIntervalBySkillBuff(float val, float time) {
  _curAttackInterval = (val + 1) * attackInterval();
  // The muzzle is switched off between shots and would hide an effect placed on it, so the effect
  // goes on its parent.
  StartBuff(intervalBuff_, *bulletSpawnPos->Parent(), time, [this] { _curAttackInterval = attackInterval(); });
}

void Solider::InfluenceDefenseBySkillBuff(float val, float time) {
  _curDefense = Saturate((val + 1) * static_cast<float>(defense()));
  StartBuff(defenseBuff_, Object(), time, [this] { _curDefense = defense(); });
}

void Solider::InfluenceHitBySkillBuff(float val, float time) {
  _curHitRate = (val + 1) * hitRate();
  StartBuff(hitBuff_, Object(), time, [this] { _curHitRate = hitRate(); });
}

void Solider::StartBuff(Buff& buff, SceneObject& effectParent, float time, std::function<void()> restore) {
  // The older timer must not end the newer buff: 5 seconds renewed after 3 run until the eighth,
  // not the fifth.
  buff.expiry.Stop();
  buff.effect.Show(effectParent);
  buff.expiry = StartRoutine(SkillOverCallBack(&buff, time, std::move(restore)));
}

// The restore function is taken by value because the routine outlives the call that starts it; a
// reference would dangle after the wait.
Routine Solider::SkillOverCallBack(Buff* buff, float time, std::function<void()> restore) {
  co_await Seconds(time);
  restore();
  buff->effect.Hide();
}

// Leaving the fight

void Solider::Dead() {
  Character::Dead();
  EndFireByDead();
  _animator->SetTrigger("Dead" + std::to_string(Random::Range(1, 5)));
  // The call ends with this soldier, so a hero that has a new one by then is left alone.
  Invoke([hero = _heroInfo] { hero->HeroDead(true); }, FallTime);
}

void Solider::RemoveFromHeroInfo() {
  EndFireByDead();
  _heroInfo->HeroDead(false);
}

void Solider::EndFireByDead() {
  // Stopped routines never reach their last lines, so FireActive will not switch the flash off;
  // the last call here does.
  StopAllRoutines();
  DestroySkillObj();
  bulletSpawnPos->SetActive(false);
}

void Solider::DestroySkillObj() {
  // The object may have gone back to the pool long ago, and be serving another soldier.
  if (_soliderSkill && _soliderSkill->BelongsTo(*this)) _soliderSkill->Recycle();
}

// Walks

Sequence Solider::StartWalk() {
  tween::Kill(Object());
  tw.Kill();
  Sequence walk(this);
  tw = walk;
  return walk;
}

void Solider::SetWalking(bool walking) {
  // Despite its name, Finish is true while the soldier walks.
  _animator->SetBool("Finish", walking);
  _characterHp->Object().SetActive(!walking);
}

void Solider::ResetWalk() {
  const Sequence walk = StartWalk();
  SetWalking(true);
  Object().SetLocalPosition({0, 0, 8});
  walk.Append(tween::LocalMove(Object(), Vec3(0), 2).WithEase(Ease::Linear)).AppendCall([this] { SetWalking(false); });
}

// Nothing sets walking back at the end, so the animation and the hidden bar last until ResetWalk
// or ComeFromHole finishes its move.
void Solider::Walk() {
  if (IsDead) return;
  const Sequence walk = StartWalk();
  walk.Append(tween::LocalRotate(Object(), RestingEuler, TurnBackTime))
      .AppendCall([this] { SetWalking(true); })
      .Append(tween::LocalMove(Object(), Object().LocalPosition() + Vec3(0, 0, -35), 4).WithEase(Ease::Linear));
}

void Solider::WalkTarget(Vec3 pos) {
  const Sequence walk = StartWalk();
  walk.Append(tween::LookAt(Object(), pos, 0.2f))
      .AppendCall([this] { SetWalking(true); })
      .Append(tween::Move(Object(), pos, 3).WithEase(Ease::Linear));
}

void Solider::ComeFromHole(Vec3 holePos) {
  const Sequence walk = StartWalk();
  SetWalking(true);
  // Local zero is the parent's position, or the world's origin without a parent, so the look and
  // the later move agree on the goal.
  const Vec3 standPoint = Object().Parent() ? Object().Parent()->Position() : Vec3(0);
  Object().SetPosition(holePos);
  walk.Append(tween::LookAt(Object(), standPoint, 0.2f))
      .Append(tween::LocalMove(Object(), Vec3(0), 1).WithEase(Ease::Linear))
      .AppendCall([this] { SetWalking(false); })
      .Append(tween::LocalRotate(Object(), RestingEuler, TurnBackTime));
}

}  // namespace barricade
