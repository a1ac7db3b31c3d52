/*
 * Pays out a reward by its type through the model's ports, which both show and credit it.
 */
#include "model/economy/BoxReward.h"

#include "model/Ports.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"

namespace barricade {

void GrantBoxReward(ItemType type, int amount) {
  ModelPorts& ports = ModelPorts::Get();
  switch (type) {
    case ItemType::Coin:
      // The amount counts kills here, so it is converted to coins first.
      return ports.AddCoinByTween(Services::Common().CoinsForKills(amount));
    case ItemType::Diamond:
      return ports.AddDiamondByTween(amount);
    case ItemType::IntensifyStone:
    case ItemType::LowSpar:
    case ItemType::AdvanceSpar:
      return ports.ShowGetItemDialog({Item(type, amount)});
    // Draw tickets and chips end up here and grant nothing.
    default:
      return;
  }
}

}  // namespace barricade
