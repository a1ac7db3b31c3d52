// The kinds of enemy, and the waves in which they come.
#pragma once

#include <vector>

#include "model/tables/CharacterCommonData.h"
#include "model/tables/CharacterParamData.h"

namespace barricade {

struct LevelData {
  explicit LevelData(const JToken& row);

  int Level;
  int Count;
  // Each zombie is a uniform pick from these, so naming a kind twice makes it commoner.
  std::vector<int> EnemyIds;
};

class EnemyData : public CharacterCommonData {
 public:
  explicit EnemyData(const JToken& row);

  static int CalculateBaseVal(int baseVal, float valGrow, float levelGrow, int level, float enemyParam);
  static int CalculateLevel(float param1, float param2, int level, float enemyParam);

  // Fills the stats for that level.
  void CalculateVal(const CharacterParamData& baseData, int level);

  barricade::CharacterType CharacterType;

 private:
  StatFactors factors_;
};

}  // namespace barricade
