/*
 * Draws either a store product or the free video in the same kind of cell, with a null `_iap`
 * marking the video. A purchase ends in a callback that works from its own copies. A watched video
 * stores the time of the next one in the shop service, and SetAdStatus derives the caption and the
 * countdown from that time alone, so a cell filled anew shows the right state.
 */
#include "screens/shop/ShopDiamondItem.h"

#include "client/platform/StatEvent.h"
#include "client/purchase/IAPModule.h"
#include "client/purchase/IAPProduct.h"
#include "engine/reflect/Type.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "generated/text/Daily.h"
#include "model/heroes/ShopService.h"
#include "model/services/Services.h"
#include "model/services/TimeUtil.h"
#include "model/services/Utils.h"
#include "shell/common/Ads.h"
#include "shell/common/CommonTip.h"
#include "shell/common/Countdown.h"
#include "shell/common/Looks.h"
#include "shell/rewards/GetItemDialog.h"

namespace barricade {

REGISTER_COMPONENT(ShopDiamondItem);

void ShopDiamondItem::Describe(Type<ShopDiamondItem>& type) {
  type.Field("icon", &ShopDiamondItem::icon)
      .Field("amountText", &ShopDiamondItem::amountText)
      .Field("costText", &ShopDiamondItem::costText)
      .Field("timeText", &ShopDiamondItem::timeText)
      .Field("buyBtn", &ShopDiamondItem::buyBtn)
      .Field("adBtn", &ShopDiamondItem::adBtn)
      .Field("label", &ShopDiamondItem::label)
      .Method("OnBuyClick", &ShopDiamondItem::OnBuyClick)
      .Method("OnAdClick", &ShopDiamondItem::OnAdClick);
}

void ShopDiamondItem::UpdateCell(SimpleViewHolder& /*holder*/, const std::any& data) {
  // The cast needs exactly this pointer type: a std::any holding a pointer to a const product
  // would throw.
  _iap = std::any_cast<std::shared_ptr<IAPProduct>>(data);
  buyBtn->SetActive(_iap != nullptr);
  adBtn->SetActive(_iap == nullptr);
  if (_iap) {
    ShowOffer(_iap->ImgName, IAPModule::CountDiamonds(_iap->Goods));
    costText->SetText(_iap->LocalPrice());
  } else {
    ShowOffer("i_money_ 1", AdToDiamond);
    SetAdStatus();
  }
}

// UpdateCell shows the buy button only while `_iap` is set, so the pointer is used untested. The
// price label's amount and the product are copied into the callback, because the cell may show
// another offer by the time the store answers.
void ShopDiamondItem::OnBuyClick() {
  // The goods are paid for whether or not the shop is still open, so the callback needs nothing of it.
  _iap->Consumable([offer = amountText->GetText(), product = _iap](const std::optional<JArray>& delivered) {
    // Without a delivery both groups stay empty, so both counts below are 0.
    const PurchasedGoods goods = delivered ? product->Sort(*delivered) : PurchasedGoods();
    const int diamonds = IAPModule::CountDiamonds(goods.bought);
    if (diamonds > 0) {
      GetItemDialog::Show({Item(ItemType::Diamond, diamonds)});
      StatEvent::Shop.Trigger({{"Buy_Diamond", offer}});
    } else if (IAPModule::CountDiamonds(goods.others) == 0) {
      // Shown only if neither group holds diamonds. With 0 bought but 500 among the others, the
      // message is skipped, as those are granted below.
      Toast(LString::UI_SHOPDIAMONDITEM_ONBUYCLICK);
    }
    // The platform hands out each paid order once, so those that came with this one are granted now, as at a start.
    IAPModule::UpdateResults(goods.others);
  });
}

void ShopDiamondItem::OnAdClick() {
  // The caption doubles as the flag for an available video, so a press during the countdown does
  // nothing.
  if (!label->ActiveSelf()) return;
  OfferVideo(this, {}, [this] {
    // The next time is stored before SetAdStatus reads it. A video that ends at timestamp 10000
    // makes the next available at 11800.
    Services::Shop().ShopAdTime = TimeUtil::Timestamp() + AdInterval;
    SetAdStatus();
    GetItemDialog::Show({Item(ItemType::Diamond, AdToDiamond)});
  });
}

void ShopDiamondItem::ShowOffer(const std::string& picture, int diamonds) {
  ShowAtOwnSize(*icon, Utils::GetSpriteByAtlas("Shop", picture));
  amountText->SetText(Format("x{0}", diamonds));
}

void ShopDiamondItem::SetAdStatus() {
  const int64_t nextVideo = Services::Shop().ShopAdTime;
  const bool available = nextVideo <= TimeUtil::Timestamp();
  label->SetActive(available);
  timeText->Object().SetActive(!available);
  // This runs again on every refill and after every video, so an earlier countdown is stopped
  // first; otherwise two would write to the same text.
  StopAllRoutines();
  // When the countdown ends it calls this method again, which then finds the time reached and
  // brings the caption back.
  if (!available) StartRoutine(CountDown(timeText, nextVideo, [this] { SetAdStatus(); }));
}

}  // namespace barricade
