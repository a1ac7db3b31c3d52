// One hero that the player owns: its progress, its prices, its place in a team and its soldier on the field.
#pragma once

#include <memory>
#include <vector>

#include "model/heroes/HeroData.h"
#include "model/heroes/HeroSkillInfo.h"

namespace barricade {

class TeamPlaceInfo;

// Always made with `std::make_shared`. Nothing here checks a price or a limit, or pays: callers do.
class HeroInfo : public IToJson, public std::enable_shared_from_this<HeroInfo> {
 public:
  static constexpr int MaxLevel = 999;
  static constexpr int PassiveSlots = 6;

  // A new hero at level 1, with random identity, stars and skills.
  HeroInfo(int index, RoleType roleType, DrawCardType drawType);
  explicit HeroInfo(const JToken& info);
  HeroInfo(const HeroInfo&) = delete;
  HeroInfo& operator=(const HeroInfo&) = delete;
  ~HeroInfo() override;

  JObject ToJson() const override;

  // Progress

  bool IsMaxLevel() const { return Level >= MaxLevel; }
  // Whether the coins suffice.
  bool CanUpgrade() const;
  // Read `UpgradeCost` first: this changes it.
  void Upgrade();

  bool IsMaxStarLevel() const;
  // The next star then costs `UpQualityCost` in place of `UpStarCost`.
  bool NeedUpQuality() const { return StarLevel % StarsPerQuality == 0; }
  void UpStar();

  // Counts a kill, and tells whether it earned a rank.
  bool KillEnemy();
  float RankGain() const;
  // Computes the stats again, and hands them to the soldier.
  void RefreshData();
  // Makes it one of the tutorial's show heroes.
  void ToGuide(int skillId);

  // Battle

  bool IsFight() const { return static_cast<bool>(_solider); }
  // Does nothing for a hero of a team that is not active, or one that already is where it should be.
  void SetFight(bool fight, bool checkFail);
  void StartSkill();
  void StopSkill();
  // The soldier's last word: it died, or was withdrawn.
  void HeroDead(bool isDead);
  void Revival();

  // Teams

  bool AtTeam() const { return _placeInfo != nullptr; }
  // 0 without a place.
  int TeamId() const;
  // Free the hero's old place and the place's old hero first. Unless `init`, a living hero joins the fight.
  void SetTeam(TeamPlaceInfo& placeInfo, bool init);
  void RemoveTeam();
  // Dismisses the hero. The caller grants `RemoveReward` chips of its role.
  void Remove();
  int RemoveReward() const { return static_cast<int>(Quality) * 5 + 5; }

  // Unique among the heroes that the player ever had.
  int Index;
  int HeroID;
  int Level = 1;
  int StarLevel;
  ActionSkillInfo ActionSkill;
  std::vector<PassiveSkillInfo> PassiveSkill;

  // These follow from the above and from the kills.
  HeroData Data;
  int Rank = 0;
  HeroQuality Quality = HeroQuality::R;
  BigInt UpgradeCost;
  Item UpStarCost;
  Item UpQualityCost;

  // Its soldier died in this battle.
  bool IsDead = false;
  // When the active skill fires next, in Unix seconds, and the whole wait.
  int64_t SkillEndStamp = 0;
  int SkillCd = 0;

 private:
  void DeriveFromProgress();
  bool SetRankLevel();
  void SetQuality();
  void SetData();
  Routine DoStartSkill();

  int _killEnemy = 0;
  Ref<Component> _solider;
  TeamPlaceInfo* _placeInfo = nullptr;
  RoutineHandle _skillCoroutine;
};

using HeroPtr = std::shared_ptr<HeroInfo>;

}  // namespace barricade
