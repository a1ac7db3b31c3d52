/*
 * Reads the rows of waves and enemies, and works out an enemy's stats for a level. The constructor
 * fills only the ID, the type and the factors, so the stats stay zero until CalculateVal joins the
 * factors with the shared curves. It never builds on earlier stats, so it can run again for
 * another level.
 */
#include "model/tables/EnemyData.h"

#include "engine/base/Math.h"
#include "model/services/Loading.h"

namespace barricade {

LevelData::LevelData(const JToken& row)
    : Level(row["Level"].AsInt()), Count(row["Count"].AsInt()), EnemyIds(ParseIntList(row["EnemyIds"].AsString())) {}

EnemyData::EnemyData(const JToken& row)
    : CharacterType(row["EnemyType"].AsEnum<barricade::CharacterType>()), factors_(row) {
  // A member of the base class, so it cannot stand in the initializer list.
  ID = row["EnemyID"].AsInt();
  // Unlike the other factors, an enemy's attack factor is a whole number.
  factors_.AttackParam = static_cast<float>(row["AttackParam"].AsInt());
}

int EnemyData::CalculateBaseVal(int baseVal, float valGrow, float levelGrow, int level, float enemyParam) {
  // The factor scales the base value along with the growth: a grown value of 310 and a factor of 2
  // give 620.
  return Saturate(GrownValue(baseVal, valGrow, levelGrow, level) * enemyParam);
}

int EnemyData::CalculateLevel(float param1, float param2, int level, float enemyParam) {
  // Linear in the full level, so level 1 already includes one `param1`: 2 a level from 10, at
  // level 5 with a factor of 1.5, gives 20 x 1.5 = 30.
  return Saturate((param1 * static_cast<float>(level) + param2) * enemyParam);
}

void EnemyData::CalculateVal(const CharacterParamData& baseData, int level) {
  const auto value = [&](int base, float grow, float factor) {
    return CalculateBaseVal(base, grow, baseData.LevelGrow, level, factor);
  };
  Life = value(baseData.BaseLife, baseData.LifeGrow, factors_.LifeParam);
  Attack = value(baseData.BaseAttack, baseData.AttackGrow, factors_.AttackParam);
  Defense = value(baseData.BaseDefense, baseData.DefenseGrow, factors_.DefenseParam);

  // Takes the growth before the base, the other way round from `value` above.
  const auto rating = [&](float grow, float base, float factor) { return CalculateLevel(grow, base, level, factor); };
  HitRate = baseData.HitRate(rating(baseData.HitParam1, baseData.HitParam2, factors_.HitParam));
  CritChance = baseData.CritChance(rating(baseData.CritParam1, baseData.CritParam2, factors_.CritParam));
  ResistCrit =
      baseData.ResistCrit(rating(baseData.ResistCritParam1, baseData.ResistCritParam2, factors_.ResistCritParam));
  DodgeRate = baseData.DodgeRate(rating(baseData.DodgeParam1, baseData.DodgeParam2, factors_.DodgeParam));
  AttackSpeed = baseData.AttackInterval(
      rating(baseData.AttackSpeedParam1, baseData.AttackSpeedParam2, factors_.AttackSpeedParam));
}

}  // namespace barricade
