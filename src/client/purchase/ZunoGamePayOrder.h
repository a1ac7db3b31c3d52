// A product as the game-service platform lists it, and the platform's calls for ordering.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/native/NativeDelegate.h"
#include "core/json/Json.h"

namespace barricade {

// Goods are objects such as {"diamond": 60}. Nothing means failure.
using GoodsCallback = std::function<void(const std::optional<JArray>&)>;
// Hands an order to the store, which answers with an object when it was paid.
using NativePayFunc = std::function<void(const JObject& order, HostCallback cb)>;

class ZunoGamePayOrder {
 public:
  // Throws JsonException when a member is missing or of the wrong kind.
  explicit ZunoGamePayOrder(const JObject& data);

  // From `offineIAP`, a JSON array, unless that is empty. A failure gives an empty list.
  static void GetOrderList(std::function<void(const std::vector<ZunoGamePayOrder>&)> cb, const std::string& offineIAP);
  // The goods of the paid orders that the platform holds undelivered and the game has not granted yet. `cb` must
  // credit them before it returns: they are then noted as granted, saved, and acknowledged once the save is in.
  static void GetPayResult(GoodsCallback cb);
  // Tells the platform that these orders were granted, so that it hands them over no more.
  static void Acknowledge(const std::vector<std::string>& orderIds);

  void StartPay(int count, const JObject& otherInfo, NativePayFunc nativePayFunc, HostCallback cb) const;
  JObject ToJson() const;

  int ID;
  std::string Name;
  JArray Payload;
  JObject Info;
  float UsPrice;
  float CnPrice;
  std::string StoreID;
  int OrderIndex;
  // Listed by the build and bought from the store alone, without the platform.
  bool isOffine = false;
};

}  // namespace barricade
