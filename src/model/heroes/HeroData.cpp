/*
 * Turns design rows and a hero's level, stars and rank into the numbers that a battle uses. The
 * full constructor grows the three base stats, derives the ratings and chances, applies the
 * unlocked passives, and last raises attack and life by a bonus from the common service. The order
 * matters, since later steps multiply what earlier ones stored.
 */
#include "model/heroes/HeroData.h"

#include "core/localization/LocalizedUtil.h"
#include "model/economy/CommonService.h"
#include "model/heroes/HeroSkillInfo.h"
#include "model/services/Services.h"

namespace barricade {
namespace {

void Raise(int& stat, float share) { stat = Saturate((1 + share) * static_cast<float>(stat)); }

}  // namespace

AdvanceHeroData::AdvanceHeroData(const JToken& row)
    : StatFactors(row),
      ID(row["ID"].AsInt()),
      RoleType(row["RoleType"].AsEnum<barricade::RoleType>()),
      Weight(row["Weight"].AsInt()) {}

StarParam::StarParam(const JToken& row)
    : Level(row["Level"].AsInt()),
      UpStarCost(row["UpStarCost"].AsInt()),
      Param(row["Param"].AsFloat()),
      Weight(row["Weight"].AsInt()) {}

HeroRankData::HeroRankData(const JToken& row)
    : Level(row["Level"].AsInt()), EnemyCount(row["EnemyCount"].AsInt()), Gain(row["Gain"].AsFloat()) {}

HeroData::HeroData(const AdvanceHeroData& advanceHeroData) : RoleType(advanceHeroData.RoleType) {
  ID = advanceHeroData.ID;
}

HeroData::HeroData(const CharacterParamData& roleData, const AdvanceHeroData& advanceHeroData, int level,
                   float starParam, std::span<const PassiveSkillInfo> passiveSkills, float rankGain)
    : HeroData(advanceHeroData) {
  // The share counts from 0 but the helpers want a whole factor, so 0.5 becomes 1.5.
  const float star = starParam + 1;
  const auto value = [&](int base, float grow, float factor) {
    return CalculateBaseVal(base, grow, roleData.LevelGrow, level, star, factor * rankGain);
  };
  Life = value(roleData.BaseLife, roleData.LifeGrow, advanceHeroData.LifeParam);
  Attack = value(roleData.BaseAttack, roleData.AttackGrow, advanceHeroData.AttackParam);
  Defense = value(roleData.BaseDefense, roleData.DefenseGrow, advanceHeroData.DefenseParam);
  SetRatings(roleData, advanceHeroData, level, star, rankGain);

  for (const PassiveSkillInfo& slot : passiveSkills) {
    // A locked slot already holds a skill but adds nothing, so the stats must be computed again
    // once a new star opens the slot.
    if (slot.IsUnlock()) AddPassive(slot.Data);
  }
  const float levelStars = Services::Common().GetUpPropByStar();
  Raise(Attack, levelStars);
  Raise(Life, levelStars);
}

int HeroData::CalculateBaseVal(int baseVal, float valGrow, float levelGrow, int level, float starParam,
                               float heroParam) {
  return Saturate(starParam * GrownValue(baseVal, valGrow, levelGrow, level) * heroParam);
}

int HeroData::CalculateLevel(float param1, float param2, float starParam, int level, float heroParam) {
  // The star scales the growth with the level but not the constant part. With param1 2, param2 10,
  // star 1.5, level 10 and a hero factor of 1, the result is 1.5 * 2 * 10 + 10 = 40.
  return Saturate((starParam * param1 * static_cast<float>(level) + param2) * heroParam);
}

void HeroData::SetRatings(const CharacterParamData& role, const StatFactors& hero, int level, float star,
                          float rankGain) {
  const auto rating = [&](float grow, float base, float factor) {
    return CalculateLevel(grow, base, star, level, factor * rankGain);
  };
  HitLevel = rating(role.HitParam1, role.HitParam2, hero.HitParam);
  CritLevel = rating(role.CritParam1, role.CritParam2, hero.CritParam);
  ResistCritLevel = rating(role.ResistCritParam1, role.ResistCritParam2, hero.ResistCritParam);
  DodgeLevel = rating(role.DodgeParam1, role.DodgeParam2, hero.DodgeParam);
  AttackSpeedLevel = rating(role.AttackSpeedParam1, role.AttackSpeedParam2, hero.AttackSpeedParam);

  // The chances are read from the ratings stored just above, so the ratings have to come first.
  HitRate = role.HitRate(HitLevel);
  CritChance = role.CritChance(CritLevel);
  ResistCrit = role.ResistCrit(ResistCritLevel);
  DodgeRate = role.DodgeRate(DodgeLevel);
  AttackSpeed = role.AttackInterval(AttackSpeedLevel) * 0.5f;
}

void HeroData::AddPassive(const PassiveSkillData& passive) {
  const float share = passive.AddArgs;
  switch (passive.Property) {
    case UpPropType::Attack:
      return Raise(Attack, share);
    case UpPropType::Defense:
      return Raise(Defense, share);
    case UpPropType::Hp:
      return Raise(Life, share);
    case UpPropType::Crit:
      // This scales the chance and leaves CritLevel as it was: a share of 0.5 turns a chance of
      // 0.2 into 0.3.
      CritChance *= 1 + share;
      return;
    case UpPropType::ResistCrit:
      ResistCrit *= 1 + share;
      return;
    case UpPropType::ReduceCD:
      // Cooldown shares add up instead of compounding, so two of 0.1 give 0.2.
      ReduceCD += share;
      return;
    case UpPropType::AttackSpeed:
      // The value is an interval, so a faster hero has a smaller one: a share of 0.2 turns 1.0
      // into 0.8.
      AttackSpeed *= 1 - share;
      return;
  }
}

std::string HeroData::Name() const { return LocalizedUtil::T(Utils::Numbered("HeroName", ID)); }

}  // namespace barricade
