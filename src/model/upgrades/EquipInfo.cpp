/*
 * Joins a row of the equipment table with the saved number of pieces and turns the two into text
 * for display. The info keeps its own copy of the row, and `ToJson` writes `Amount` alone, so
 * design values come from the table at each load.
 */
#include "model/upgrades/EquipInfo.h"

#include "core/localization/LocalizedUtil.h"
#include "model/upgrades/SkillService.h"

namespace barricade {

EquipData::EquipData(const JToken& row)
    : EquipID(row["EquipID"].AsInt()),
      EquipLevel(row["EquipLevel"].AsEnum<barricade::EquipLevel>()),
      RoleType(row["RoleType"].AsEnum<barricade::RoleType>()),
      Value(row["Value"].AsFloat()),
      GainType(row["GainType"].AsEnum<EquipGainType>()),
      MaxCount(row["MaxCount"].AsInt()),
      IsRate(row["IsRate"].AsBool()) {}

EquipInfo::EquipInfo(const JToken& info, const EquipData& data)
    : Data(data), Amount(SavedInt(info, "Amount", 0, 0, NoLimit)) {}

bool EquipInfo::AddAmount(int amount) {
  // The limit is tested before the addition, so a complete kind keeps its amount;
  // `EquipService::Collect` counts these refusals.
  if (IsMax()) return false;
  Amount += amount;
  return true;
}

std::string EquipInfo::Name() const { return LocalizedUtil::T(Utils::Numbered("EquipName_", Data.EquipID)); }

std::string EquipInfo::DescOf(float value) const {
  return LocalizedUtil::T(Utils::Numbered("EquipDesc_", Data.EquipID), FormatDesc(value, Data.IsRate),
                          GetSkillName(Data.GainType));
}

std::string EquipInfo::FormatDesc(float val, bool isRate) {
  return isRate ? Utils::ToPercent(val, "F1") : ToText(val, {}, Culture::Invariant());
}

std::string EquipInfo::GetSkillName(EquipGainType type) {
  for (const EquipGainType first : {EquipGainType::Skill1Gain, EquipGainType::Skill1Cold}) {
    // Each run of gains must follow the order of `SkillType` without gaps. A gain two places after
    // `Skill1Cold` gives 2 + 1 = 3, the skill of that number; anything outside Bomb to Imprison
    // falls through to the next run.
    const auto skill = static_cast<SkillType>(static_cast<int>(type) - static_cast<int>(first) + 1);
    if (skill >= SkillType::Bomb && skill <= SkillType::Imprison) return SkillInfo::GetSkillName(skill);
  }
  return {};
}

JObject EquipInfo::ToJson() const { return {{"Amount", Amount}}; }

}  // namespace barricade
