// How stats grow with the level, and how single heroes and enemies differ from that.
#pragma once

#include "core/json/Json.h"
#include "model/Types.h"

namespace barricade {

// The curves of one hero role ("HeroRoleData"), or of all enemies ("EnemyBaseData"). A rating grows by its `Param1` a
// level from its `Param2`, and gives the chance rating / (`CurveParam` + rating).
struct CharacterParamData {
  explicit CharacterParamData(const JToken& row);

  // The limits are those that hold before passive skills.
  float HitRate(int rating) const;
  float DodgeRate(int rating) const;
  float CritChance(int rating) const;
  float ResistCrit(int rating) const;
  float AttackInterval(int rating) const;

  barricade::RoleType RoleType;
  int BaseLife, BaseAttack, BaseDefense;
  float LifeGrow, AttackGrow, DefenseGrow, LevelGrow;
  float HitParam1, HitParam2, HitCurveParam;
  float DodgeParam1, DodgeParam2, DodgeCurveParam;
  float CritParam1, CritParam2, CritCurveParam;
  float ResistCritParam1, ResistCritParam2, ResistCritCurveParam;
  float AttackSpeedParam1, AttackSpeedParam2, AttackSpeedParam3, AttackSpeedCurveParam;
};

// The multipliers of one hero or kind of enemy on its curves.
struct StatFactors {
  explicit StatFactors(const JToken& row);

  float LifeParam, AttackParam, DefenseParam, AttackSpeedParam;
  float CritParam, ResistCritParam, HitParam, DodgeParam;
};

// The curve of life, attack and defence, before any multiplier.
float GrownValue(int baseVal, float valGrow, float levelGrow, int level);

}  // namespace barricade
