/*
 * Runs the skills from levels to cooldowns: `OpenSkill` fires one, stamps the end of its cooldown
 * and starts a timer that announces that end. The stamp is what gets saved, while timers are
 * rebuilt from it in `Start` and on return from the background.
 */
#include "model/upgrades/SkillService.h"

#include "client/host/Defines.h"
#include "core/localization/LocalizedUtil.h"
#include "core/util/Timer.h"
#include "model/Ports.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"

namespace barricade {

SkillInfo::SkillInfo(const JToken& info, SkillData data)
    : Data(std::move(data)),
      Level(info["Level"].OptInt(1)),
      CdLevel(info["CdLevel"].OptInt(1)),
      CdStamp(info["CdStamp"].OptLong()) {
  // Both selections are needed before the skill is used, as `SkillData` starts with zero values.
  // The first asks the equipment service for the price, so a gain counts only if equipment is
  // loaded by then.
  Data.UpdateData(Level);
  Data.UpdateCd(CdLevel);
}

bool SkillInfo::IsUnlock() const { return Data.Unlock <= Services::Common().MaxLevel(); }

bool SkillInfo::IsCoolDown() const { return CdStamp >= TimeUtil::Timestamp(); }

SkillState SkillInfo::OpenSkill() {
  if (!IsUnlock()) return SkillState::NotUnlock;
  if (IsCoolDown()) return SkillState::InCoolDown;
  ModelPorts::Get().UseSkill(Data);
  // The stamp is set before the event, so listeners that call `IsCoolDown` already see the new
  // cooldown.
  CdStamp = TimeUtil::Timestamp() + Data.Cd();
  OnSkillChange.Raise(true);
  ScheduleCooldownEnd();
  return SkillState::CanOpen;
}

void SkillInfo::ScheduleCooldownEnd() {
  // The earlier timer is stopped first, so that rescheduling never leaves two of them to announce
  // the same end.
  cooldownEnd_.Stop();
  CdStamp = TimeUtil::CooldownEnd(CdStamp, Data.Cd());
  const auto end = [this] {
    // If the timer runs out while the clock is still short of the stamp, the stamp is pulled back
    // to now, so it does not stay in the future after the end is announced.
    CdStamp = std::min(CdStamp, TimeUtil::Timestamp());
    OnSkillChange.Raise(false);
  };
  // The delay is what remains by the clock: a stamp of 1030 at time 1000 waits 30 seconds.
  cooldownEnd_ = Timer::Schedule(end, static_cast<float>(CdStamp - TimeUtil::Timestamp()), true);
}

bool SkillInfo::IsMaxLevel() const { return Level >= Services::Skill().MaxLevel; }

bool SkillInfo::CdIsMaxLevel() const { return CdLevel >= Services::Skill().MaxLevel; }

void SkillInfo::Upgrade() {
  // The values are selected before the level rises, so a lookup that throws leaves `Level` as it
  // was. Listeners run last and find both updated.
  Data.UpdateData(Level + 1);
  ++Level;
  OnSkillUpgrade.Raise();
}

void SkillInfo::UpgradeCd() {
  Data.UpdateCd(CdLevel + 1);
  ++CdLevel;
}

std::string SkillInfo::GetSkillName(SkillType type) { return LocalizedUtil::T(Utils::Numbered("SkillName_", type)); }

std::string SkillInfo::Desc() const {
  return LocalizedUtil::T(Utils::Numbered("SkillDesc_", Data.Type), Utils::ToPercent(Data.Param), Data.Time);
}

JObject SkillInfo::ToJson() const { return {{"Level", Level}, {"CdLevel", CdLevel}, {"CdStamp", CdStamp}}; }

void SkillService::Load() {
  ReadSave(Defines::SkillInfo, [this](const JToken& saved) { _skillDict.Load(&SkillData::Type, saved); });
  // Each skill builds its levels from the same table, so the first one's count holds for all. At
  // least one skill must exist.
  MaxLevel = SkillInfos().front()->Data.LevelCount();
}

void SkillService::Start() {
  for (SkillInfo* skill : SkillInfos()) {
    // A loaded skill has a stamp but no timer; without this, nothing would announce the end of a
    // cooldown begun in an earlier session.
    if (skill->IsCoolDown()) skill->ScheduleCooldownEnd();
  }
  Services::ApplicationPause().Subscribe(this, &SkillService::OnApplicationPause);
}

void SkillService::Save() const { Utils::SaveJson(Defines::SkillInfo, _skillDict.SaveTo(JObject())); }

bool SkillService::HaveOneUnlock() const { return std::ranges::any_of(SkillInfos(), &SkillInfo::IsUnlock); }

// Cooldowns go by the wall clock, but their timers stood still in the background.
void SkillService::OnApplicationPause(bool pause) {
  if (pause) return;
  for (SkillInfo* skill : SkillInfos()) {
    // Skills whose timer has ended are passed over, so their end is not announced again.
    if (skill->cooldownEnd_.IsRunning()) skill->ScheduleCooldownEnd();
  }
}

}  // namespace barricade
