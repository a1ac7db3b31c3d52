/*
 * Hands out the rows of a table in order, once each, and saves how many have been passed.
 */
#include "model/economy/NewbieGiftService.h"

#include "model/Ports.h"
#include "model/services/Loading.h"
#include "model/services/Utils.h"

namespace barricade {

void NewbieGiftService::Load() {
  boxItemDataList = ReadTable<BoxItemData>("NewbieGiftData");
  // The upper limit is the size, not the last row, because an index equal to the size means that
  // all gifts are collected.
  MoveTo(ReadSavedInt(Award_Gift_Index, 0, 0, static_cast<int>(boxItemDataList.size())));
}

void NewbieGiftService::Save() const { Utils::SaveInt(Award_Gift_Index, curAwardIndex); }

const BoxItemData* NewbieGiftService::GetCurAwardBoxData() const {
  return curAwardIndex < std::ssize(boxItemDataList) ? &boxItemDataList.at(curAwardIndex) : nullptr;
}

void NewbieGiftService::SendCurReward() {
  // Throws after the last gift. The reference outlives the step below, which moves the index and
  // leaves the list alone.
  const BoxItemData& gift = boxItemDataList.at(curAwardIndex);
  UpgradeAwardIndex();
  ModelPorts::Get().ShowGetItemDialog({Item(gift.ItemType, gift.Val)});
}

void NewbieGiftService::UpgradeAwardIndex() { MoveTo(curAwardIndex + 1); }

void NewbieGiftService::MoveTo(int index) {
  curAwardIndex = index;
  GetAllAward = curAwardIndex >= std::ssize(boxItemDataList);
}

}  // namespace barricade
