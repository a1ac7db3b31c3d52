// The design values of one team skill, at the levels that the player has reached.
#pragma once

#include <map>

#include "model/economy/Item.h"

namespace barricade {

// A row of the table holds one level of all four skills; the columns of each end in its number.
struct SkillLevelData {
  SkillLevelData(const JToken& row, SkillType type);

  int UpCost;
  int UpCdCost;
  float Param;
  int Cd;
  float Time;
};

class SkillData {
 public:
  explicit SkillData(const JToken& row);

  // In seconds, equipment included.
  int Cd() const;
  EquipGainType ToColdGainType() const;
  int LevelCount() const { return static_cast<int>(_levelDataDict.size()); }

  void UpdateData(int level);
  void UpdateCd(int cdLevel);

  SkillType Type;
  // The highest level that unlocks it.
  int Unlock;
  // The seconds that the effect lasts, and its damage as a share of the squad's attack.
  float Time = 0;
  float Param = 0;
  Item UpCost;
  Item UpCdCost;

 private:
  std::map<int, SkillLevelData> _levelDataDict;
  int _baseCd = 0;
};

}  // namespace barricade
