// The battle's design tables: waves, enemies and the heroes' skills. A look-up that finds no row throws.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "model/services/IService.h"
#include "model/services/Loading.h"
#include "model/tables/EnemyData.h"
#include "model/tables/HeroSkillData.h"

namespace barricade {

class GameService : public IOnlyLoadService {
 public:
  // The IDs of the passive skills run on from here without a gap.
  static constexpr int FirstPassiveSkill = 20001;
  // The enemies that come alone, every tenth level.
  static constexpr int FirstBoss = 3001;
  static constexpr int LastBoss = 3010;

  void Load() override;

  // Levels beyond the table repeat its waves.
  LevelData GetLevelData(int level) const;
  // The enemy's row with its stats at that level.
  EnemyData GetEnemyData(int id, int level) const;

  const ActiveSkillData& GetActionSkillData(int skillID, int skillLevel) const;
  const PassiveSkillData& GetPassiveSkillData(int skillID, int rank) const;
  const SkillRankData& GetSkillRankData(int starLevel) const { return _skillRankData.At(starLevel); }

  // The ID of one of the role's skills.
  int RandomActionSkill(RoleType roleType) const;
  // Any skill, at a rank drawn by weight.
  const PassiveSkillData& RandomPassiveSkill() const;
  int RandomSkillRank() const;

 private:
  void LoadSkill();

  KeyedRows<int, EnemyData> _allEnemyData{"EnemyData"};
  KeyedRows<int, LevelData> _allLevelData{"LevelData"};
  std::optional<CharacterParamData> _enemyParamData;
  // The ranks of each skill, lowest first.
  std::map<int, std::vector<ActiveSkillData>> _activeSkillData;
  std::map<int, std::vector<PassiveSkillData>> _passiveSkillData;
  KeyedRows<int, SkillRankData> _skillRankData{"SkillRankData"};
};

}  // namespace barricade
