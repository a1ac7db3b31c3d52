#include "client/purchase/ZunoGamePayOrder.h"

#include "client/platform/ZunoGameCenter.h"

namespace barricade {
namespace {

// No store sells more in one order; a larger count is a damaged reply, which must not fill the memory.
constexpr int MaxOrderCount = 1000;

JObject Buyer() {
  const auto app = ZunoGameCenter::AppConfig();
  return {
      {"appId", app->AppID()}, {"pkgType", app->PkgType()}, {"udid", app->UDID()}, {"uid", ZunoGameCenter::CurUid()}};
}

std::vector<ZunoGamePayOrder> ReadOrders(const JArray& products) {
  try {
    return products.ToList([](const JToken& product) { return ZunoGamePayOrder(product.AsObject()); });
  } catch (const JsonException& error) {
    Log::Warning("The product list is malformed: {}", error.what());
    return {};
  }
}

JArray GoodsOf(const JArray& paidOrders) {
  JArray goods;
  for (const JToken& element : paidOrders) {
    const JObject order = element.OptObject();
    const int count = order["count"].OptInt();
    if (count > MaxOrderCount) continue;
    for (int copy = 0; copy < count; ++copy) goods.AddRange(order["payload"].OptArray().Copy());
  }
  return goods;
}

}  // namespace

ZunoGamePayOrder::ZunoGamePayOrder(const JObject& data)
    : ID(data["id"].AsInt()),
      Name(data["name"].AsString()),
      Payload(data["payload"].AsArray()),
      Info(data["info"].AsObject()),
      UsPrice(data["usPrice"].AsFloat()),
      CnPrice(data["cnPrice"].AsFloat()),
      StoreID(data["googlePlayID"].OptString()),
      OrderIndex(data["order"].AsInt()) {}

void ZunoGamePayOrder::GetOrderList(std::function<void(const std::vector<ZunoGamePayOrder>&)> cb,
                                    const std::string& offineIAP) {
  if (offineIAP.empty()) {
    return ZunoGameCenter::RequestAPI("Order.GetList", Buyer(), [cb = std::move(cb)](const ApiReply& reply) {
      cb(ReadOrders(reply.ret.OptArray()));
    });
  }
  std::vector<ZunoGamePayOrder> orders = ReadOrders(JArray::OptParse(offineIAP));
  for (ZunoGamePayOrder& order : orders) order.isOffine = true;
  cb(orders);
}

void ZunoGamePayOrder::GetPayResult(GoodsCallback cb) {
  ZunoGameCenter::RequestAPI("Order.GetPayResult", Buyer(), [cb = std::move(cb)](const ApiReply& reply) {
    cb(reply.ret.IsArray() ? std::optional(GoodsOf(reply.ret.AsArray())) : std::nullopt);
  });
}

void ZunoGamePayOrder::StartPay(int count, const JObject& otherInfo, NativePayFunc nativePayFunc,
                                HostCallback cb) const {
  const JObject order = ToJson();
  const JObject purchase{
      {"count", count}, {"desc", otherInfo["desc"].OptString()}, {"type", otherInfo["productType"].OptInt()}};
  if (isOffine) return nativePayFunc(order.Merge(purchase), std::move(cb));

  const JObject request = Buyer().Merge({{"id", ID}, {"count", count}, {"payType", otherInfo["payType"].OptString()}});
  ZunoGameCenter::RequestAPI("Order.CreateOrder", request, [order, purchase, nativePayFunc, cb](const ApiReply& reply) {
    const JObject created = reply.ret.OptObject();
    if (!created["orderId"].IsString() || !created["usPrice"].IsNumber() || !created["cnPrice"].IsNumber()) {
      return cb(std::nullopt);
    }
    for (const char* key : {"usPrice", "cnPrice", "orderId"}) order.Set(key, created[key]);
    order.Merge(purchase).Set("ext", created["ext"].OptObject());
    nativePayFunc(order, cb);
  });
}

JObject ZunoGamePayOrder::ToJson() const {
  return {{"id", ID},           {"name", Name},      {"storeID", StoreID}, {"uid", ZunoGameCenter::CurUid()},
          {"usPrice", UsPrice}, {"cnPrice", CnPrice}};
}

}  // namespace barricade
