// The skills that one hero has. They live inside it: a view that shows one keeps the hero too.
#pragma once

#include <string>

#include "model/economy/Item.h"
#include "model/tables/HeroSkillData.h"

namespace barricade {

class HeroInfo;

class ActionSkillInfo : public IToJson {
 public:
  // A random skill of the role, at a random rank.
  explicit ActionSkillInfo(RoleType roleType);
  explicit ActionSkillInfo(const JToken& info);

  // A skill never leaves the quality that it was drawn at.
  bool IsMaxRank() const { return StarCount == StarsPerQuality; }
  // The caller pays `UpCost` and rolls against `Prob`.
  void UpSkill();
  // That skill at the present rank, with the tutorial's short cooldown.
  void ToGuide(int skillID);
  void SetData();
  void SetQuality();
  JObject ToJson() const override;

  ActiveSkillData Data;
  int SkillID;
  int Rank;
  HeroQuality Quality = HeroQuality::R;
  int StarCount = 1;
  Item UpCost;
  // In percent.
  int Prob = 0;

 private:
  explicit ActionSkillInfo(const ActiveSkillData& data);
};

// One of a hero's six slots, whose `index` counts from 1.
class PassiveSkillInfo : public IToJson {
 public:
  PassiveSkillInfo(RoleType roleType, HeroInfo& heroInfo, int index);
  PassiveSkillInfo(const JToken& info, RoleType roleType, HeroInfo& heroInfo, int index);

  // The star from which the slot counts.
  int UnlockLevel() const { return _index * 3 - 2; }
  bool IsUnlock() const;
  std::string UnlockDesc() const;

  // Draws another skill; the caller pays `RefreshCost`. With `refreshFightHero` the hero's stats follow at once.
  void RefreshSkill(bool refreshFightHero);
  JObject ToJson() const override;

  PassiveSkillData Data;
  int SkillID;
  // From 1 to 3, like the qualities.
  int Rank;
  Item RefreshCost;

 private:
  PassiveSkillInfo(const PassiveSkillData& data, RoleType roleType, HeroInfo& heroInfo, int index);

  HeroInfo* _heroInfo;
  int _index;
};

}  // namespace barricade
