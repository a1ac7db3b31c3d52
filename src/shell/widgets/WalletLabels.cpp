/*
 * Keeps labels equal to the wallet's amounts by subscribing to its changes while they are enabled.
 * `OnEnable` and `OnDisable` must stay paired, as the wallet's service holds the subscription.
 */
#include "shell/widgets/WalletLabels.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "shell/Ports.h"
#include "shell/common/Looks.h"

namespace barricade {

void CoinAmount::Describe(Type<CoinAmount>& type) { type.Field("amountText", &CoinAmount::amountText); }
REGISTER_COMPONENT(CoinAmount);

void CoinAmount::OnEnable() {
  Services::Common().CoinChange.Subscribe(this, &CoinAmount::Refresh);
  // Changes made while the label was disabled were not heard, so the text is brought up to date
  // here.
  Refresh();
}

void CoinAmount::OnDisable() { Services::Common().CoinChange.Unsubscribe(this); }

void CoinAmount::Refresh() { amountText->SetText(Utils::FormatBigInt(Services::Common().Coin)); }

void ItemAmount::Describe(Type<ItemAmount>& type) {
  type.Field("type", &ItemAmount::type)
      .Field("iconImg", &ItemAmount::iconImg)
      .Field("amountText", &ItemAmount::amountText)
      .Method("OnClick", &ItemAmount::OnClick);
}
REGISTER_COMPONENT(ItemAmount);

void ItemAmount::OnEnable() {
  Services::Common().AddItemChange(type, this, [this] { Refresh(); });
  Refresh();
}

void ItemAmount::OnStart() {
  if (!iconImg) return;
  ShowAtOwnSize(*iconImg, Item::GetIcon(type));
}

void ItemAmount::OnDisable() { Services::Common().RemoveItemChange(type, this); }

void ItemAmount::SetType(ItemType kind) {
  // The subscription is removed by `type`, so this has to happen before `type` changes. `OnEnable`
  // then subscribes to the new kind and `OnStart` swaps the icon.
  OnDisable();
  type = kind;
  OnEnable();
  OnStart();
}

void ItemAmount::Refresh() { amountText->SetText(std::to_string(Services::Common().GetItemAmount(type))); }

void ItemAmount::OnClick() {
  if (type == ItemType::Diamond) ShellPorts::Get().ShowShopDialog(0);
}

}  // namespace barricade
