/*
 * Draws an item as a picture with an amount, or as a cost. `ItemIcon` keeps nothing of the item,
 * while `ItemIcon2` stores a copy so that `RefreshAmount` can write the cost again without being
 * given the item.
 */
#include "shell/widgets/ItemIcon.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "shell/common/Looks.h"

namespace barricade {

void ItemIcon::Describe(Type<ItemIcon>& type) {
  type.Field("icon", &ItemIcon::icon)
      .Field("amountText", &ItemIcon::amountText)
      .Field("amountPrefix", &ItemIcon::amountPrefix);
}
REGISTER_COMPONENT(ItemIcon);

void ItemIcon::SetItem(const Item& item) {
  ShowAtOwnSize(*icon, item.Icon());
  OnlySetAmount(item);
}

void ItemIcon::OnlySetAmount(const Item& item) { amountText->SetText(amountPrefix + AmountText(item)); }

void ItemIcon2::Describe(Type<ItemIcon2>& type) { type.Base<ItemIcon>(); }
REGISTER_COMPONENT(ItemIcon2);

void ItemIcon2::SetItem(const Item& item) {
  _item = item;
  // Only the size is set, as the sprite is not taken from the item.
  icon->SetNativeSize();
  RefreshAmount();
}

void ItemIcon2::RefreshAmount() { amountText->SetText(CostText(_item)); }

}  // namespace barricade
