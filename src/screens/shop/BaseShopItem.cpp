/*
 * Fills a cell from a pack and sells that pack for diamonds. The base class does both jobs, and
 * the derived cells supply only the picture. GetIcon reads the stored pack, so a cell must be
 * filled before its picture or its buy button is used.
 */
#include "screens/shop/BaseShopItem.h"

#include "client/platform/StatEvent.h"
#include "engine/reflect/Type.h"
#include "engine/text/Format.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "model/services/Utils.h"
#include "shell/common/Looks.h"
#include "shell/common/Payment.h"
#include "shell/rewards/GetItemDialog.h"

namespace barricade {

REGISTER_COMPONENT(ShopSparItem);
REGISTER_COMPONENT(ShopTicketItem);

void BaseShopItem::Describe(Type<BaseShopItem>& type) {
  type.Field("icon", &BaseShopItem::icon)
      .Field("nameText", &BaseShopItem::nameText)
      .Field("amountText", &BaseShopItem::amountText)
      .Field("costText", &BaseShopItem::costText)
      .Method("OnBuyClick", &BaseShopItem::OnBuyClick);
}

void BaseShopItem::UpdateCell(SimpleViewHolder& /*holder*/, const std::any& data) {
  // The cast throws if the data holds any type but ShopItem. It has to come first, because GetIcon
  // on the next line reads Item.
  Item = std::any_cast<ShopItem>(data);
  ShowAtOwnSize(*icon, GetIcon());
  nameText->SetText(Item->Name());
  amountText->SetText(Format("x{0}", Item->Amount));
  costText->SetText(ToText(Item->Diamond));
}

void BaseShopItem::OnBuyClick() {
  // A payment that does not go through ends here, so no items are given and no purchase is
  // counted.
  if (!PayOrToast({ItemType::Diamond, Item->Diamond})) return;
  GetItemDialog::Show({{Item->Type, Item->Amount}});
  StatEvent::Shop.Trigger({{"Buy_" + EnumName(Item->Type), Format("Index_{0}", Item->Index)}});
}

void ShopSparItem::Describe(Type<ShopSparItem>& type) { type.Base<BaseShopItem>(); }

void ShopTicketItem::Describe(Type<ShopTicketItem>& type) { type.Base<BaseShopItem>(); }

SpritePtr ShopTicketItem::GetIcon() const {
  // The picture follows the pack's index, not its item type as in the spar cell.
  return Utils::GetSpriteByAtlas("Shop", Utils::Numbered("i_card", Item->Index));
}

}  // namespace barricade
