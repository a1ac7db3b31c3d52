/*
 * Draws one sector of the lucky wheel from its table row and turns a coin row's minutes into
 * coins. SetItem stores the reward type before it writes the amount, because SetAmount formats by
 * that type. The wheel dialog later calls SetAmount alone when the rate changes, so SetItem has to
 * have run first.
 */
#include "screens/spin/LuckyRewardItem.h"

#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"
#include "shell/common/Looks.h"

namespace barricade {

REGISTER_COMPONENT(LuckyRewardItem);

void LuckyRewardItem::Describe(Type<LuckyRewardItem>& type) {
  type.Field("title", &LuckyRewardItem::title)
      .Field("amount", &LuckyRewardItem::amount)
      .Field("icon", &LuckyRewardItem::icon);
}

// The lookup is given seconds: 30 minutes go in as 1800.0.
BigInt LuckyRewardItem::CoinsFor(int minutes) { return Services::Common().GetOfflineAwardByTime(minutes * 60.0); }

void LuckyRewardItem::SetItem(const LuckyItem& data) {
  constexpr float Reduced = 0.7f;
  type_ = data.Type;
  title->SetText(LocalizedUtil::T(data.Name));
  SetAmount(data.Amount);
  switch (type_) {
    case LuckyRewardType::Diamond:
      return SetIcon(Utils::GetSpriteByAtlas("Shop", "i_money_ 2"), Reduced);
    case LuckyRewardType::Double:
      return SetIcon(Utils::GetSpriteByAtlas("UI", "i_double"), Reduced);
    case LuckyRewardType::Coin:
      return SetIcon(Utils::GetSpriteByAtlas("Item", "i_coin_more"), 1);
    case LuckyRewardType::LowSpar:
      return SetIcon(Item::GetIcon(ItemType::LowSpar), 1);
    case LuckyRewardType::AdvanceSpar:
      return SetIcon(Item::GetIcon(ItemType::AdvanceSpar), 1);
    case LuckyRewardType::Auto:
      return;
  }
}

// For 30, a coin sector shows the income of 30 minutes, a Double sector shows 30s and the rest
// show x30.
void LuckyRewardItem::SetAmount(int val) {
  if (type_ == LuckyRewardType::Coin) return amount->SetText(Utils::FormatBigInt(CoinsFor(val)));
  amount->SetText(Format(type_ == LuckyRewardType::Double ? "{0}s" : "x{0}", val));
}

// The scale is set on every call, also when it is 1, so a reduced picture leaves no trace on the
// next one.
void LuckyRewardItem::SetIcon(SpritePtr sprite, float scale) {
  ShowAtOwnSize(*icon, std::move(sprite));
  icon->Object().SetLocalScale(Vec3(scale));
}

}  // namespace barricade
