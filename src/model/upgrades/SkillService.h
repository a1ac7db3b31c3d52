// The player's four team skills: their levels, and cooldowns that go on while the game is closed.
#pragma once

#include <string>
#include <vector>

#include "model/services/IService.h"
#include "model/services/Loading.h"
#include "model/upgrades/SkillData.h"

namespace barricade {

class SkillInfo : public IToJson {
 public:
  SkillInfo(const JToken& info, SkillData data);

  bool IsUnlock() const;
  // The second of `CdStamp` still counts.
  bool IsCoolDown() const;
  // Fires the skill and starts its cooldown, if the answer is `CanOpen`.
  SkillState OpenSkill();

  bool IsMaxLevel() const;
  bool CdIsMaxLevel() const;
  // The caller checks the limit and pays.
  void Upgrade();
  void UpgradeCd();

  static std::string GetSkillName(SkillType type);
  std::string Name() const { return GetSkillName(Data.Type); }
  std::string Desc() const;
  JObject ToJson() const override;

  SkillData Data;
  int Level;
  int CdLevel;
  // When the cooldown ends, in Unix seconds.
  int64_t CdStamp;

  // True when a cooldown starts, false when it ends.
  Event<bool> OnSkillChange;
  // Not for the cooldown's level.
  Event<> OnSkillUpgrade;

 private:
  friend class SkillService;

  void ScheduleCooldownEnd();

  RoutineHandle cooldownEnd_;
};

class SkillService : public IService {
 public:
  void Load() override;
  void Start() override;
  void Save() const override;

  SkillInfo& GetSkillInfo(SkillType type) { return _skillDict.At(type); }
  const std::vector<SkillInfo*>& SkillInfos() const { return _skillDict.All(); }
  bool HaveOneUnlock() const;

  // Of both the effect and the cooldown.
  int MaxLevel = 0;
  // A skill has been unlocked and not yet looked at. The views set and clear it.
  bool ShowRedPoint = false;

 private:
  void OnApplicationPause(bool pause);

  KeyedRows<SkillType, SkillInfo> _skillDict{"SkillData"};
};

}  // namespace barricade
