/*
 * Holds a unit's current stats and resolves hits against them. `SetCharacterPropertyData` copies
 * the row and caches the derived stats, and `Hurt` rolls for a hit and a crit, works out the
 * amount and passes it to `ChangeCharacterHp`, which bounds the HP and triggers death.
 */
#include "battle/units/Character.h"

#include "battle/hud/CharacterHP.h"
#include "battle/stage/SceneView.h"
#include "engine/base/Random.h"
#include "model/services/MiscConfig.h"
#include "model/services/Utils.h"

namespace barricade {
namespace {

constexpr float LeastHitChance = 0.1f;
constexpr float BestHitChance = 0.95f;
constexpr float BaseCritChance = 0.05f;

// Stats go up to the 32-bit limit, where plain sums would wrap.
int Sum(double a, double b) { return Saturate(a + b); }

int Times(int amount, float factor) { return Saturate(static_cast<float>(amount) * factor); }

}  // namespace

void Character::SetCharacterPropertyData(const CharacterCommonData& data, bool isRefresh) {
  row_ = data;
  // Must follow the copy of the row, which `Hp` reads; `exchange` stores the new maximum and
  // returns the old one.
  const int oldHp = std::exchange(knownHp_, Hp());
  if (!isRefresh) {
    _curHp = knownHp_;
  } else if (!IsDead) {
    // With 40 HP, a maximum going from 100 to 150 gives 90; one going from 100 to 50 gives -10,
    // raised to 1.
    _curHp = std::max(1, std::min(Sum(_curHp, Sum(knownHp_, -oldHp)), knownHp_));
    // A bar that is hidden for a walk stays so.
    if (_characterHp && _characterHp->Object().ActiveSelf()) ShowHp();
  }
  // Cached: a change in what these methods return takes effect only when the stats are set again.
  _curPower = power();
  _curDefense = defense();
  _curAttackInterval = attackInterval();
  _curHitRate = hitRate();
}

bool Character::Hurt(int damage, float attackerHitRate, float critRate, float damageArgs, bool /*forceDead*/) {
  if (!CanBeHurt()) return true;
  PlayHitEffect();
  // A hit rate of 0.2 against a dodge rate of 0.5 gives 0.7. A rate of 0.9 against 0.2 gives 1.7,
  // cut to 0.95, so even `Always` can miss.
  if (!Utils::CheckInRange(std::clamp(attackerHitRate + 1 - dodgeRate(), LeastHitChance, BestHitChance))) return false;

  const bool isCrit = Utils::CheckInRange(critRate + BaseCritChance - row_.ResistCrit);
  // Defense comes off before the factor: 50 damage against 20 defense at 1.5 makes 45.
  int amount = Times(Sum(damage, -_curDefense), damageArgs);
  if (isCrit) amount = Times(amount, MiscConfig::CritDamage);
  // Varies the amount by up to a tenth either way. The floor of 1 lets a hit cost HP even when
  // defense exceeds the damage.
  amount = std::max(1, Times(amount, Random::Range(0.9f, 1.1f)));

  ChangeCharacterHp(-amount);
  JumpText(amount, isCrit);
  HurtTween();
  return IsDead;
}

void Character::ChangeCharacterHp(int addHp) {
  // Bounded at both ends: healing stops at the maximum and damage at 0.
  _curHp = std::max(0, std::min(Sum(_curHp, addHp), Hp()));
  if (_characterHp) ShowHp();
  if (_curHp == 0) Dead();
}

void Character::SetCharacterHp(float addHpPercent) { ChangeCharacterHp(Times(Hp(), addHpPercent)); }

// Needs a bar, so callers check for one first. The casts keep the fraction: 45 of 60 HP gives
// 0.75, not 0.
void Character::ShowHp() { _characterHp->SetHpSlider(static_cast<float>(_curHp) / static_cast<float>(Hp())); }

Vec3 Character::ToUIPosition() const {
  return SceneView::Current().ToUIPosition(Object().Position()) - axis::Up * 0.25f;
}

}  // namespace barricade
