/*
 * Counts passed levels towards a box, pays the box and picks the next one from a table that is run
 * through in a circle. `AwardIndex` remembers the place in the circle, while `curAwardIndex` is
 * the row that is paid. The two part when the player fights far below the highest level.
 */
#include "model/economy/LevelBoxService.h"

#include "model/economy/BoxReward.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"
#include "model/upgrades/EquipService.h"

namespace barricade {
namespace {

constexpr const char* Table = "LevelBoxData";
constexpr int BaseLevelsPerBox = 15;

}  // namespace

void LevelBoxService::Load() {
  for (const BoxItemData& box : ReadTable<BoxItemData>(Table)) levelBoxDataDic.insert_or_assign(box.ID, box);
  // The cycle goes by position: the rows are numbered from 0 on.
  const int lastBox = static_cast<int>(levelBoxDataDic.size()) - 1;
  AwardIndex = ReadSavedInt(Award_Box_Index, 0, 0, lastBox);
  curAwardIndex = ReadSavedInt(Award_Cur_Index, 0, 0, lastBox);
  curLevelProgress = ReadSavedInt(Cur_Level_Progress, 0, 0, NoLimit);
}

void LevelBoxService::Save() const {
  Utils::SaveInt(Award_Box_Index, AwardIndex);
  Utils::SaveInt(Award_Cur_Index, curAwardIndex);
  Utils::SaveInt(Cur_Level_Progress, curLevelProgress);
}

int LevelBoxService::OneBoxPassLevel() {
  // A gain of 5 makes a box take 20 levels.
  return BaseLevelsPerBox + Saturate(Services::Equip().GetGainValue(EquipGainType::LevelTaskTarget, false));
}

void LevelBoxService::SetLevelProgress() {
  // Stops at a full box, so levels passed while it waits do not count towards the next.
  curLevelProgress = std::max(0, std::min(curLevelProgress + 1, OneBoxPassLevel()));
}

const BoxItemData& LevelBoxService::GetCurAwardBoxData() const { return RowAt(levelBoxDataDic, curAwardIndex, Table); }

void LevelBoxService::SendCurReward() {
  const BoxItemData& box = GetCurAwardBoxData();
  GrantBoxReward(box.ItemType, Services::Equip().ApplyGain(EquipGainType::LevelTaskReward, box.Val));
  UpgradeAwardIndex();
}

void LevelBoxService::UpgradeAwardIndex() {
  const CommonService& common = Services::Common();
  curLevelProgress = 0;
  // With 40 as the highest level, a challenge at 29 is 11 below and gets row 0. `AwardIndex` stays
  // put, so the circle later goes on from where it was.
  if (common.MaxLevel() - common.ChallengeLevel() > MAX_APART_LEVEL) {
    curAwardIndex = 0;
    return;
  }
  AwardIndex = (AwardIndex + 1) % static_cast<int>(levelBoxDataDic.size());
  curAwardIndex = AwardIndex;
}

}  // namespace barricade
