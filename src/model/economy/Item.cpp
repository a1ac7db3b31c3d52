/*
 * Builds items from table rows or coin sums and passes every credit, spending and query on to
 * CommonService, which holds the balances. An item itself is only a kind and an amount; its texts
 * and icon are looked up by the kind.
 */
#include "model/economy/Item.h"

#include "core/localization/LocalizedUtil.h"
#include "generated/text/Items.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"

namespace barricade {

Item::Item(const JToken& data) : Item(data["ItemId"].AsInt(), data["Amount"].AsInt()) {}

Item Item::Coins(const BigInt& coins) {
  Item item(ItemType::Coin, SaturateToInt(coins));
  // The exact sum is kept only when an int cannot hold it, as with 3,000,000,000. Smaller sums
  // leave the field empty and so compare equal to an item built from the plain amount.
  if (coins != item.Amount) item.manyCoins_ = coins;
  return item;
}

void Item::GetThis() const {
  // Coins need their own path: ChangeItemAmount throws for them, and `Amount` may be less than the
  // full sum.
  if (Type == ItemType::Coin) return Services::Common().ChangeCoin(FullAmount());
  Services::Common().ChangeItemAmount(Type, Amount);
}

int Item::NowAmount() const { return Services::Common().GetItemAmount(Type); }

void Item::ConsumeThis() const { Services::Common().ChangeItemAmount(Type, -Amount); }

void Item::ConsumeItem(const std::function<void(bool)>& onDone) const {
  Services::Common().ConsumeItem(Type, Amount, onDone);
}

std::string Item::GetName(ItemType type) { return LocalizedUtil::T(Utils::Numbered("item_", type)); }

std::string Item::Desc() const { return LocalizedUtil::T(Utils::Numbered("Item_Des_", Type)); }

std::string Item::GetTip(ItemType type, int amount) {
  return LocalizedUtil::T(LString::Item_GetTip, GetName(type), amount);
}

std::string Item::NotEnoughTip(ItemType type) { return LocalizedUtil::T(LString::Item_NotEnough_Tip, GetName(type)); }

SpritePtr Item::GetIcon(ItemType itemType) {
  return Utils::GetSpriteByAtlas("Item", Utils::Numbered("i_item_", itemType));
}

ShopItem::ShopItem(const JToken& row) : Item(row), Index(row["Index"].AsInt()), Diamond(row["Diamond"].AsInt()) {}

}  // namespace barricade
