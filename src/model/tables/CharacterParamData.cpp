/*
 * Turns the rows of growth curves into stats. A caller first works out a rating from `Param1`,
 * `Param2` and the level, then passes it to the method of that stat, and these methods share one
 * chance formula. Life, attack and defence take the separate path of GrownValue. The multipliers
 * in StatFactors are only read here; whoever holds them applies them.
 */
#include "model/tables/CharacterParamData.h"

namespace barricade {
namespace {

constexpr float MinCritChance = 0.1f;
constexpr float MaxCritChance = 0.8f;
constexpr float MaxResistCrit = 0.5f;

// Climbs ever more slowly with the rating and stays below 1 while `curve` is positive: a rating of
// 50 on a curve of 150 gives 50 / 200 = 0.25.
float ChanceOf(int rating, float curve) { return static_cast<float>(rating) / (curve + static_cast<float>(rating)); }

}  // namespace

CharacterParamData::CharacterParamData(const JToken& row)
    : RoleType(row["RoleType"].AsEnum<barricade::RoleType>()),
      BaseLife(row["BaseLife"].AsInt()),
      BaseAttack(row["BaseAttack"].AsInt()),
      BaseDefense(row["BaseDefense"].AsInt()),
      LifeGrow(row["LifeGrow"].AsFloat()),
      AttackGrow(row["AttackGrow"].AsFloat()),
      DefenseGrow(row["DefenseGrow"].AsFloat()),
      LevelGrow(row["LevelGrow"].AsFloat()),
      HitParam1(row["HitParam1"].AsFloat()),
      HitParam2(row["HitParam2"].AsFloat()),
      HitCurveParam(row["HitCurveParam"].AsFloat()),
      DodgeParam1(row["DodgeParam1"].AsFloat()),
      DodgeParam2(row["DodgeParam2"].AsFloat()),
      DodgeCurveParam(row["DodgeCurveParam"].AsFloat()),
      CritParam1(row["CritParam1"].AsFloat()),
      CritParam2(row["CritParam2"].AsFloat()),
      CritCurveParam(row["CritCurveParam"].AsFloat()),
      ResistCritParam1(row["ResistCritParam1"].AsFloat()),
      ResistCritParam2(row["ResistCritParam2"].AsFloat()),
      ResistCritCurveParam(row["ResistCritCurveParam"].AsFloat()),
      AttackSpeedParam1(row["AttackSpeedParam1"].AsFloat()),
      AttackSpeedParam2(row["AttackSpeedParam2"].AsFloat()),
      AttackSpeedParam3(row["AttackSpeedParam3"].AsFloat()),
      AttackSpeedCurveParam(row["AttackSpeedCurveParam"].AsFloat()) {}

float CharacterParamData::HitRate(int rating) const { return ChanceOf(rating, HitCurveParam); }

float CharacterParamData::DodgeRate(int rating) const { return ChanceOf(rating, DodgeCurveParam); }

float CharacterParamData::CritChance(int rating) const {
  // Even a rating of 0 leaves a crit chance of 10 percent, and no rating brings more than 80.
  return std::clamp(ChanceOf(rating, CritCurveParam), MinCritChance, MaxCritChance);
}

float CharacterParamData::ResistCrit(int rating) const {
  return std::clamp(ChanceOf(rating, ResistCritCurveParam), 0.0f, MaxResistCrit);
}

float CharacterParamData::AttackInterval(int rating) const {
  // A better rating shortens the interval: from an `AttackSpeedParam3` of 2, a share of 0.25
  // leaves 1.75 seconds. As the share stays below 1 on a positive curve, a rating can take off no
  // more than about a second.
  return AttackSpeedParam3 - ChanceOf(rating, AttackSpeedCurveParam);
}

// Reads from the row of the owner itself, so these columns stand beside its other ones.
StatFactors::StatFactors(const JToken& row)
    : LifeParam(row["LifeParam"].AsFloat()),
      AttackParam(row["AttackParam"].AsFloat()),
      DefenseParam(row["DefenseParam"].AsFloat()),
      AttackSpeedParam(row["AttackSpeedParam"].AsFloat()),
      CritParam(row["CritParam"].AsFloat()),
      ResistCritParam(row["ResistCritParam"].AsFloat()),
      HitParam(row["HitParam"].AsFloat()),
      DodgeParam(row["DodgeParam"].AsFloat()) {}

float GrownValue(int baseVal, float valGrow, float levelGrow, int level) {
  // At level 1 the growth term is zero and the base value comes out alone. Growth is quadratic in
  // the level: base 100, `valGrow` 10 and `levelGrow` 0.1 give 10 x 10 x (1.1 + 1) + 100 = 310 at
  // level 11.
  return valGrow * static_cast<float>(level - 1) * (levelGrow * static_cast<float>(level) + 1) +
         static_cast<float>(baseVal);
}

}  // namespace barricade
