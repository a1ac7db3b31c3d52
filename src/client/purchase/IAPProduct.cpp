/*
 * Runs one product's purchase, restore and subscription check, and hands its goods to the caller's
 * callback. `Consumable` starts a payment that places its store order through `OrderFromStore`; on
 * success the goods come from the order itself or, by way of `CollectFromPlatform`, from the
 * platform. In the goods callbacks `std::nullopt` means that nothing was obtained, while an empty
 * array is a success without goods to grant.
 */
#include "client/purchase/IAPProduct.h"

#include <algorithm>

#include "client/Ports.h"
#include "client/host/Client.h"
#include "client/native/NativeModule.h"
#include "client/purchase/IAPModule.h"
#include "core/localization/Localization.h"
#include "engine/text/Format.h"

namespace barricade {
namespace {

void OrderFromStore(const JObject& order, HostCallback cb) {
  // Answers at once, so a payment is not left waiting when the client is gone.
  if (!Client::Ins()) return cb(std::nullopt);
  Client::Ins()->Native->Order(order, std::move(cb));
}

// Goods are handed out only once, so what the callback credits must survive a crash.
void Deliver(const GoodsCallback& callback, const JArray& goods) {
  Guarded([&] { callback(goods); });
  ClientPorts::Get().SaveProgress();
}

void CollectFromPlatform(const GoodsCallback& callback) {
  ZunoGamePayOrder::GetPayResult([callback, iap = Client::Ins()->IAP](const std::optional<JArray>& goods) {
    if (!goods) return callback(std::nullopt);
    // A restart took the buyer's view with it.
    if (!iap) return IAPModule::UpdateResults(goods);
    // Before the products are fetched again: a quit while waiting for them must not lose the goods.
    Deliver(callback, *goods);
    // Checked again, as the callback may have ended the module.
    if (iap) iap->UpdateProducts(nullptr);
  });
}

}  // namespace

// `OtherInfo` uses `Type` and `Desc`, which must be declared before it, because members are
// initialized in declaration order.
IAPProduct::IAPProduct(const ZunoGamePayOrder& order, const std::string& payType)
    : ID(order.ID),
      Name(order.Info["name"].OptString()),
      Desc(order.Info["desc"].OptString()),
      ImgName(order.Info["img"].OptString()),
      Type(order.Info["type"].OptEnum(IAPProductType::Consumable)),
      Goods(order.Payload),
      CNPrice(order.CnPrice),
      USPrice(order.UsPrice),
      OrderIndex(order.OrderIndex),
      StoreID(order.StoreID),
      PayOrder(order),
      OtherInfo{{"productType", static_cast<int>(Type)}, {"desc", Desc}, {"payType", payType}} {}

void IAPProduct::Consumable(GoodsCallback callback, bool isOnline) const {
  // Captures the order and not the product, as `SetProducts` may drop the product before the
  // answer comes.
  const auto onAnswer = [callback, isOnline, order = PayOrder](const std::optional<JObject>& answer) {
    if (!answer) return callback(std::nullopt);
    if (order.isOffine) return Deliver(callback, order.Payload);
    // Reports the payment alone; the goods are not collected on this path.
    if (isOnline) return callback(JArray());
    CollectFromPlatform(callback);
  };
  PayOrder.StartPay(1, OtherInfo, OrderFromStore, onAnswer);
}

void IAPProduct::Restore(GoodsCallback callback) const {
  if (Type == IAPProductType::Consumable) {
    callback(std::nullopt);
    return Log::Info("This Product is Consumable, can not restore!");
  }
  Client::Ins()->Native->Restore(PayOrder.ToJson(), [callback, goods = Goods](const std::optional<JObject>& answer) {
    // The answer only confirms; what is given back is the product's own `Goods`.
    callback(answer ? std::optional(goods) : std::nullopt);
  });
}

void IAPProduct::CheckSubscription(std::function<void(bool)> callback) {
  if (Type != IAPProductType::Subscription) return callback(false);
  const auto onAnswer = [callback, self = shared_from_this()](const std::optional<JObject>& answer) {
    if (answer) self->IsAvailable = (*answer)["IsAvailable"].OptBool();
    // Tells whether an answer came, not whether the subscription runs; that is in `IsAvailable`,
    // which a missing answer leaves as it was.
    callback(answer.has_value());
  };
  Client::Ins()->Native->CheckSubscription(PayOrder.ToJson(), onAnswer);
}

PurchasedGoods IAPProduct::Sort(const JArray& delivered) const {
  // By their text, as tokens of a collection compare by identity.
  const auto text = [](const JToken& lot) { return lot.ToString(); };
  const std::vector<std::string> lots = delivered.ToList(text);
  const std::vector<std::string> unit = Goods.ToList(text);
  // Finds the first unbroken run of the product's lots: with `Goods` A, B and a delivery C, A, B,
  // A, B, the lots at 1 and 2 are bought and the rest are others.
  const auto match = std::ranges::search(lots, unit);
  // With no match, or no goods to look for, `first` lies past the end and everything goes to
  // `others`.
  const size_t first = unit.empty() || match.empty() ? lots.size() : match.begin() - lots.begin();
  PurchasedGoods goods;
  for (size_t lot = 0; lot < lots.size(); ++lot) {
    const bool ofUnit = lot >= first && lot < first + unit.size();
    (ofUnit ? goods.bought : goods.others).Add(delivered[static_cast<int>(lot)]);
  }
  return goods;
}

std::string IAPProduct::LocalPrice() const {
  const bool chinese = Localization::Language() == LanguageEnum::zh;
  const JObject storePrices = Client::Ins()->Config["IAPPrice"].OptObject();
  // The stored price text wins; until there is one, the order's price stands in, in yuan for
  // Chinese and in dollars otherwise.
  return storePrices[StoreID].GetString().value_or(chinese ? "￥" + ToText(CNPrice) : "$" + ToText(USPrice));
}

}  // namespace barricade
