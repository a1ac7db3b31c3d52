/*
 * Shows one step of a coin bonus and sells it for diamonds. UpdateCell keeps a pointer to the step
 * it was last given, and BuyClick acts on that one.
 */
#include "screens/research/ShopBuffItem.h"

#include "core/localization/LocalizedUtil.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Research.h"
#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "model/services/Utils.h"
#include "screens/research/Purchase.h"
#include "screens/research/ResearchDialog.h"
#include "shell/common/Payment.h"

namespace barricade {

REGISTER_COMPONENT(ShopBuffItem);

void ShopBuffItem::Describe(Type<ShopBuffItem>& type) {
  type.Field("icon", &ShopBuffItem::icon)
      .Field("desc", &ShopBuffItem::desc)
      .Field("costText", &ShopBuffItem::costText)
      .Field("ownBtn", &ShopBuffItem::ownBtn)
      .Field("buyBtn", &ShopBuffItem::buyBtn)
      .Field("lockBtn", &ShopBuffItem::lockBtn)
      .Method("BuyClick", &ShopBuffItem::BuyClick);
}

void ShopBuffItem::UpdateCell(SimpleViewHolder& /*holder*/, const std::any& data) {
  // The cast names the stored type without const, although the member is a pointer to const;
  // std::any_cast throws on anything but an exact match.
  _buffData = std::any_cast<ShopBuffData*>(data);
  const bool online = _buffData->IsOnlineBuff;
  const int percent = Utils::ToPercent(_buffData->BuffRate);
  desc->SetText(LocalizedUtil::T(online ? LString::OnlineBuffDesc : LString::OfflineBuffDesc, percent));
  icon->SetSprite(CommonService::GetBuffIcon(online ? 0 : 1));
  costText->SetText(std::to_string(_buffData->Cost()));
  // The state has a single value, so at most one of the three buttons shows.
  ownBtn->SetActive(_buffData->State == BuffState::Owned);
  buyBtn->SetActive(_buffData->State == BuffState::Next);
  lockBtn->SetActive(_buffData->State == BuffState::Locked);
}

void ShopBuffItem::BuyClick() {
  if (!PayOrToast({ItemType::Diamond, _buffData->Cost()})) return;
  Services::Common().UnlockShopBuff(*_buffData);
  // Redraws the whole list, because a sale can put the following step up for sale.
  ResearchDialog::Ins()->RefreshBuffList();
  CelebratePurchase(icon->Object());
}

}  // namespace barricade
