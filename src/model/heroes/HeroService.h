// The heroes' design tables, their random picks and their icons. A look-up that finds no row throws.
#pragma once

#include <vector>

#include "model/heroes/HeroData.h"
#include "model/services/IService.h"
#include "model/services/Loading.h"
#include "model/services/Utils.h"

namespace barricade {

class HeroInfo;

class HeroService : public IOnlyLoadService {
 public:
  void Load() override;

  int MaxStarLevel() const { return static_cast<int>(_starParamDict.All().size()); }
  int MaxRankLevel() const { return static_cast<int>(_heroRanks.size()) - 1; }

  RoleType GetRoleByHeroID(int heroID) const { return _advanceHeroData.At(heroID).RoleType; }
  int GetUpStarCost(int starLevel) const { return _starParamDict.At(starLevel).UpStarCost; }
  HeroData GetHeroData(const HeroInfo& info) const;
  // A rank is a position in its table.
  int GetRankLevel(int killEnemy) const;
  // From 1.
  float GetRankGain(int level) const { return 1 + _heroRanks.at(level).Gain; }

  // A hero's ID.
  int RandomHeroByRole(RoleType roleType) const;
  int RandomStarLevel(DrawCardType drawType) const;

  static SpritePtr GetDrawCardIcon(RoleType type);
  static SpritePtr GetHeroIcon(int id);
  static SpritePtr GetHeroSkillIcon(int skillId);
  static SpritePtr GetPassiveSkillIcon(int skillId);
  static SpritePtr GetSkillIcon(SkillType type);
  static SpritePtr GetQualityIcon(HeroQuality quality);
  static SpritePtr GetRankIcon(int level);

 private:
  KeyedRows<int, AdvanceHeroData> _advanceHeroData{"AdvanceHeroData"};
  KeyedRows<RoleType, CharacterParamData> _heroRoleDict{"HeroRoleData"};
  KeyedRows<int, StarParam> _starParamDict{"StarParam"};
  std::vector<HeroRankData> _heroRanks;
};

}  // namespace barricade
