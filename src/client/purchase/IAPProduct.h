// Something that the shop sells for real money.
#pragma once

#include <memory>
#include <string>

#include "client/purchase/ZunoGamePayOrder.h"

namespace barricade {

enum class IAPProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The goods that one purchase delivers: those of the unit bought, and those of every other paid order that came with
// them, as one whose result was lost.
struct PurchasedGoods {
  JArray bought;
  JArray others;
};

class IAPProduct : public std::enable_shared_from_this<IAPProduct> {
 public:
  IAPProduct(const ZunoGamePayOrder& order, const std::string& payType);

  // Buys one. The callback gets the goods of every paid order not granted before, or nothing when the purchase failed
  // or was cancelled. It must credit all of them before it returns: progress is saved right after it. With `isOnline` a
  // platform product is left for a server to deliver, and the goods are empty.
  void Consumable(GoodsCallback callback, bool isOnline = false) const;
  void Restore(GoodsCallback callback) const;
  // Sorts what `Consumable` delivered. `bought` is one unit of `Goods`, lot for lot, and stays empty when the goods
  // hold none.
  PurchasedGoods Sort(const JArray& delivered) const;
  // The callback hears whether the store answered; what it said is in `IsAvailable`.
  void CheckSubscription(std::function<void(bool)> callback);

  // The store's own text once the host has told it, and the list price until then.
  std::string LocalPrice() const;

  int ID;
  std::string Name;
  std::string Desc;
  std::string ImgName;
  IAPProductType Type;
  JArray Goods;
  float CNPrice;
  float USPrice;
  int OrderIndex;
  std::string StoreID;
  bool IsAvailable = false;
  ZunoGamePayOrder PayOrder;
  JObject OtherInfo;
};

}  // namespace barricade
