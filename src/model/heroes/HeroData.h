// A hero's computed stats, and the design rows that they come from.
#pragma once

#include <span>
#include <string>

#include "model/tables/CharacterCommonData.h"
#include "model/tables/CharacterParamData.h"

namespace barricade {

class PassiveSkillInfo;
struct PassiveSkillData;

// One hero of the roster.
struct AdvanceHeroData : StatFactors {
  explicit AdvanceHeroData(const JToken& row);

  int ID;
  barricade::RoleType RoleType;
  // Within its role.
  int Weight;
};

struct StarParam {
  explicit StarParam(const JToken& row);

  static HeroQuality GetQualityByStarLevel(int level) { return QualityOfStar(level); }
  HeroQuality Quality() const { return GetQualityByStarLevel(Level); }

  int Level;
  // The stones of a step up from this star.
  int UpStarCost;
  // The share that the star adds to the stats.
  float Param;
  int Weight;
};

struct HeroRankData {
  explicit HeroRankData(const JToken& row);

  int Level;
  // The kills that earn it.
  int EnemyCount;
  // The share that the rank adds to the stats.
  float Gain;
};

struct HeroData : CharacterCommonData {
  HeroData() = default;
  // Without stats.
  explicit HeroData(const AdvanceHeroData& advanceHeroData);
  // `starParam` counts from 0 and `rankGain` from 1.
  HeroData(const CharacterParamData& roleData, const AdvanceHeroData& advanceHeroData, int level, float starParam,
           std::span<const PassiveSkillInfo> passiveSkills, float rankGain);

  // In these two, `starParam` is the whole factor, from 1.
  static int CalculateBaseVal(int baseVal, float valGrow, float levelGrow, int level, float starParam, float heroParam);
  static int CalculateLevel(float param1, float param2, float starParam, int level, float heroParam);

  std::string Name() const;
  // The tutorial's heroes shoot faster.
  void ToGuide() { AttackSpeed /= 3; }

  // The ratings behind the chances.
  int CritLevel = 0;
  int ResistCritLevel = 0;
  int HitLevel = 0;
  int DodgeLevel = 0;
  barricade::RoleType RoleType = barricade::RoleType::None;
  // The share taken off the active skill's cooldown.
  float ReduceCD = 0;

 private:
  void SetRatings(const CharacterParamData& role, const StatFactors& hero, int level, float star, float rankGain);
  void AddPassive(const PassiveSkillData& passive);
};

}  // namespace barricade
