/*
 * Reads one row of the bonus table, prices it through the equipment's gain, and works out from the
 * progress of both tracks whether it is owned, next or locked.
 */
#include "model/economy/ShopBuffData.h"

#include "model/services/Services.h"
#include "model/upgrades/EquipService.h"

namespace barricade {

ShopBuffData::ShopBuffData(const JToken& row)
    : Index(row["Index"].AsInt()),
      IsOnlineBuff(row["IsOnlineBuff"].AsBool()),
      BuffRate(row["BuffRate"].AsDouble()),
      _baseCost(row["Cost"].AsInt()) {}

int ShopBuffData::Cost() const { return Services::Equip().ApplyGain(EquipGainType::BuffCost, _baseCost); }

void ShopBuffData::SetState(int onlineIndex, int offlineIndex, int minIndex) {
  if (State == BuffState::Owned) return;
  if ((IsOnlineBuff ? onlineIndex : offlineIndex) >= Index) {
    State = BuffState::Owned;
  } else {
    // With online at 3 and both offline and the minimum at 2, offline row 3 is next and online row
    // 4 is locked.
    State = Index == minIndex + 1 ? BuffState::Next : BuffState::Locked;
  }
}

}  // namespace barricade
