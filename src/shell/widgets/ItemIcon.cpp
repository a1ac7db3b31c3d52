#include "shell/widgets/ItemIcon.h"

#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"

namespace barricade {

void ItemIcon::Describe(Type<ItemIcon>& type) {
  type.Field("icon", &ItemIcon::icon)
      .Field("amountText", &ItemIcon::amountText)
      .Field("amountPrefix", &ItemIcon::amountPrefix);
}
REGISTER_COMPONENT(ItemIcon);

void ItemIcon::SetItem(const Item& item) {
  icon->SetSprite(item.Icon());
  icon->SetNativeSize();
  OnlySetAmount(item);
}

void ItemIcon::OnlySetAmount(const Item& item) {
  const bool coins = item.Type == ItemType::Coin;
  amountText->SetText(amountPrefix + (coins ? Utils::FormatBigInt(item.FullAmount()) : std::to_string(item.Amount)));
}

void ItemIcon2::Describe(Type<ItemIcon2>& type) { type.Base<ItemIcon>(); }
REGISTER_COMPONENT(ItemIcon2);

void ItemIcon2::SetItem(const Item& item) {
  _item = item;
  icon->SetNativeSize();
  RefreshAmount();
}

void ItemIcon2::RefreshAmount() {
  const char* color = _item.IsEnough() ? "#00FF00" : "red";
  amountText->SetText(fmt::format("<color={}>{}</color>/{}", color, _item.NowAmount(), _item.Amount));
}

}  // namespace barricade
