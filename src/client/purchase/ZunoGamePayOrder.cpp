/*
 * Lists the platform's products, starts purchases and collects what paid orders deliver. StartPay
 * has the platform create an order, unless the product is offline, and then hands it to the store
 * through the caller's function. The goods come separately, through GetPayResult: it sorts the
 * answer, lets the callback credit the goods, and only then notes the orders as granted, asks for
 * a save and passes the ids to OrderReceipts. That object calls Acknowledge here once the save is
 * in.
 */
#include "client/purchase/ZunoGamePayOrder.h"

#include <algorithm>
#include <ranges>

#include "client/Ports.h"
#include "client/platform/ZunoGameCenter.h"
#include "client/purchase/OrderReceipts.h"

namespace barricade {
namespace {

// No store sells more in one order; a larger count is a damaged reply, which must not fill the memory.
constexpr int MaxOrderCount = 1000;
// The platform takes no more in one acknowledgement.
constexpr size_t MaxAcknowledged = 100;

JObject Buyer() {
  const auto app = ZunoGameCenter::AppConfig();
  return {
      {"appId", app->AppID()}, {"pkgType", app->PkgType()}, {"udid", app->UDID()}, {"uid", ZunoGameCenter::CurUid()}};
}

std::vector<ZunoGamePayOrder> ReadOrders(const JArray& products) {
  // One malformed product empties the whole list, as the exception leaves the conversion of all of
  // them.
  try {
    return products.ToList([](const JToken& product) { return ZunoGamePayOrder(product.AsObject()); });
  } catch (const JsonException& error) {
    Log::Warning("The product list is malformed: {}", error.what());
    return {};
  }
}

// What one answer handed over: the goods of the orders not granted before, and the ids of those to acknowledge.
struct HandedOver {
  JArray goods;
  std::vector<std::string> granted;
  std::vector<std::string> received;
};

void AddGoods(HandedOver& handed, const JObject& order) {
  const int count = order["count"].OptInt();
  if (count > MaxOrderCount) return;
  // The payload is copied afresh for each unit: a count of 3 with a payload of two lots adds six
  // entries. A count of zero or less adds nothing.
  for (int copy = 0; copy < count; ++copy) handed.goods.AddRange(order["payload"].OptArray().Copy());
}

// An order without an id comes from a platform that delivers as it hands over, so it is granted and not acknowledged.
HandedOver Sort(const JArray& paidOrders) {
  HandedOver handed;
  for (const JToken& element : paidOrders) {
    const JObject order = element.OptObject();
    const std::string id = order["orderId"].OptString();
    if (!id.empty()) {
      // The second test catches an id listed twice in one answer, since nothing is noted until the
      // whole answer is sorted. For A, A, B with B granted earlier, `granted` gets A, `received`
      // gets A, A, B, and goods are added once, for A.
      const bool before = ClientPorts::Get().WasOrderGranted(id) || std::ranges::count(handed.granted, id) > 0;
      handed.received.push_back(id);
      if (before) continue;
      handed.granted.push_back(id);
    }
    AddGoods(handed, order);
  }
  return handed;
}

// Those granted before are acknowledged again, as the acknowledgement may have been lost.
void NoteGranted(const HandedOver& handed) {
  // Noted before the save is asked for, so that the goods and the record of their orders are saved
  // together.
  for (const std::string& id : handed.granted) ClientPorts::Get().NoteOrderGranted(id);
  if (!handed.granted.empty()) ClientPorts::Get().SaveProgress();
  Global<OrderReceipts>().Acknowledge(handed.received);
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
  // The mark makes StartPay go straight to the store without creating an order on the platform.
  for (ZunoGamePayOrder& order : orders) order.isOffine = true;
  cb(orders);
}

void ZunoGamePayOrder::GetPayResult(GoodsCallback cb) {
  const JObject request = Buyer().Merge({{"acknowledge", true}});
  ZunoGameCenter::RequestAPI("Order.GetPayResult", request, [cb = std::move(cb)](const ApiReply& reply) {
    // Anything but an array is a failure and grants nothing; an empty array is a success without
    // goods.
    if (!reply.ret.IsArray()) return cb(std::nullopt);
    const HandedOver handed = Sort(reply.ret.AsArray());
    // Credited first, because NoteGranted asks for the save that must hold these goods.
    cb(handed.goods);
    NoteGranted(handed);
  });
}

void ZunoGamePayOrder::Acknowledge(const std::vector<std::string>& orderIds) {
  // Sent in parts: 250 ids make requests of 100, 100 and 50. The answers are ignored, as an order
  // whose acknowledgement was lost is handed over again and acknowledged then.
  for (size_t first = 0; first < orderIds.size(); first += MaxAcknowledged) {
    const auto part = orderIds | std::views::drop(first) | std::views::take(MaxAcknowledged);
    const JObject request = Buyer().Merge({{"orderIds", JArray::From(part)}});
    ZunoGameCenter::RequestAPI("Order.Acknowledge", request, [](const ApiReply&) {});
  }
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
    // Without an id and both prices there is nothing to charge for, so the caller hears a failure
    // and the store is never asked.
    if (!created["orderId"].IsString() || !created["usPrice"].IsNumber() || !created["cnPrice"].IsNumber()) {
      return cb(std::nullopt);
    }
    // The prices in the answer replace those of the listing.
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
