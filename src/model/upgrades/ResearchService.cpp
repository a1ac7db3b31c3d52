/*
 * Loads research lines by type, raises their levels and formats their values. Both `Unlock` and
 * `Upgrade` end in `LevelChange`, which asks for a save and passes a new obstacle level on to the
 * barrier.
 */
#include "model/upgrades/ResearchService.h"

#include "client/host/Defines.h"
#include "core/localization/LocalizedUtil.h"
#include "generated/text/Upgrades.h"
#include "model/Ports.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"

namespace barricade {

// The value at a level is `BaseValue` plus `Para` times the level: 10 and 2 give 16 at level 3,
// and the bare 10 at level 0.
ResearchData::ResearchData(const JToken& row)
    : Type(row["ResearchType"].AsEnum<ResearchType>()),
      BaseValue(row["BaseValue"].AsFloat()),
      Para(row["Para"].AsFloat()),
      MaxLevel(row["MaxLevel"].AsInt()),
      UpCost(row["UpCost"].AsInt()) {}

std::string ResearchData::Desc() const { return LocalizedUtil::T(Utils::Numbered("ResearchDes", Type)); }

ResearchInfo::ResearchInfo(const JToken& info, const ResearchData& data)
    : Data(data), Level(SavedInt(info, "Level", 0, 0, data.MaxLevel)), IsUnlock(info["IsUnlock"].OptBool()) {}

std::string ResearchInfo::GetValueDes(ResearchType type, float value) {
  switch (type) {
    case ResearchType::AddAttack:
    case ResearchType::IntensifyStone:
      return ToText(value) + "%";
    case ResearchType::Obstacle:
      return ToText(value, {}, Culture::Invariant());
    case ResearchType::BreakThrough:
      return LocalizedUtil::T(LString::RESEARCHDATA_GETVALUEDES_1, value);
    case ResearchType::BreakThroughTime:
    case ResearchType::DoubleAttackTime:
      return ToText(value) + "s";
    case ResearchType::ShopRefreshTime:
      // The value shares the unit of `OneH`, so one and a half times `OneH` shows as "1.50h".
      return ToText(value / TimeUtil::OneH, "0.00") + "h";
    default:
      return {};
  }
}

void ResearchInfo::Unlock() {
  // The flag is set before `Upgrade` so that the save requested there already sees the line as
  // unlocked. Unlocking also counts as a level: a line at 0 goes to 1.
  IsUnlock = true;
  Upgrade();
}

void ResearchInfo::Upgrade() {
  ++Level;
  LevelChange();
}

void ResearchInfo::LevelChange() const {
  Services::SaveWithFrame();
  // Only the obstacle line has a level that is pushed out through a port. Code that changes
  // `Level` directly must call `LevelChange` itself, or neither the save nor the barrier follows.
  if (Data.Type == ResearchType::Obstacle) ModelPorts::Get().UpdateBarrierLevel();
}

JObject ResearchInfo::ToJson() const { return {{"Level", Level}, {"IsUnlock", IsUnlock}}; }

void ResearchService::Load() {
  ReadSave(Defines::ResearchInfo, [this](const JToken& saved) { _researchInfos.Load(&ResearchData::Type, saved); });
}

void ResearchService::Save() const { Utils::SaveJson(Defines::ResearchInfo, _researchInfos.SaveTo(JObject())); }

}  // namespace barricade
