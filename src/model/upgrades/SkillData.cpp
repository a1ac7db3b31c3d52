/*
 * Holds every level of one skill and exposes the values of the level last selected. Effect and
 * cooldown are selected apart, by `UpdateData` and `UpdateCd`, and equipment gains adjust the
 * cooldown and the price of the effect.
 */
#include "model/upgrades/SkillData.h"

#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"

namespace barricade {
namespace {

constexpr const char* LevelTable = "SkillLevelData";

}  // namespace

SkillLevelData::SkillLevelData(const JToken& row, SkillType type)
    : UpCost(row[Utils::Numbered("UpCost", type)].AsInt()),
      UpCdCost(row[Utils::Numbered("UpCdCost", type)].AsInt()),
      Param(row[Utils::Numbered("Param", type)].AsFloat()),
      Cd(row[Utils::Numbered("Cd", type)].AsInt()),
      Time(row[Utils::Numbered("Time", type)].AsFloat()) {}

SkillData::SkillData(const JToken& row) : Type(row["Type"].AsEnum<SkillType>()), Unlock(row["Unlock"].AsInt()) {
  // Levels are numbered by the order of the rows, from 1, as the count is read before each
  // insertion. Moving a row in the table therefore changes its level.
  ForEachRow(LevelTable, [this](const JToken& level) { _levelDataDict.try_emplace(LevelCount() + 1, level, Type); });
}

// The gain is added in seconds, not multiplied: a base of 60 with a gain of -10 gives 50. It is
// summed at each call, so new equipment counts at once.
int SkillData::Cd() const { return _baseCd + Saturate(Services::Equip().GetGainValue(ToColdGainType(), false)); }

EquipGainType SkillData::ToColdGainType() const {
  if (Type < SkillType::Bomb || Type > SkillType::Imprison) throw std::out_of_range("SkillType类型错误！");
  // The reverse of `EquipInfo::GetSkillName`: skill 3 maps to the gain 3 - 1 = 2 places after
  // `Skill1Cold`.
  return static_cast<EquipGainType>(static_cast<int>(EquipGainType::Skill1Cold) + static_cast<int>(Type) - 1);
}

void SkillData::UpdateData(int level) {
  const SkillLevelData& row = RowAt(_levelDataDict, level, LevelTable);
  Time = row.Time;
  Param = row.Param;
  UpCost = Item(ItemType::IntensifyStone, Services::Equip().ApplyGain(EquipGainType::SkillUpCost, row.UpCost));
}

void SkillData::UpdateCd(int cdLevel) {
  const SkillLevelData& row = RowAt(_levelDataDict, cdLevel, LevelTable);
  _baseCd = row.Cd;
  UpCdCost = Item(ItemType::IntensifyStone, row.UpCdCost);
}

}  // namespace barricade
