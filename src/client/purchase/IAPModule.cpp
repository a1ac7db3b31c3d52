/*
 * Loads the product list, has the host look up store prices and credits goods from paid orders.
 * `Ready` first collects results still waiting, then fetches the products and, once these are set,
 * asks for prices. Prices come back through the update event into the client's configuration,
 * where `IAPProduct::LocalPrice` reads them; the result event triggers another collection.
 */
#include "client/purchase/IAPModule.h"

#include <algorithm>

#include "client/Ports.h"
#include "client/host/Client.h"
#include "client/host/Defines.h"
#include "client/native/NativeModule.h"
#include "core/resources/UResources.h"

namespace barricade {

void IAPModule::Init(std::function<void()> cb) {
  client_.Native->RegisterEvent(Defines::IAPUpdateEvent, this, [this](const auto& prices) { StorePrices(prices); });
  // The event's own data is ignored: it only prompts a query to the platform, which returns the
  // goods.
  client_.Native->RegisterEvent(Defines::IAPResultEvent, this, [](const auto&) { QueryResults(UpdateResults); });
  cb();
}

void IAPModule::Ready() {
  QueryResults(UpdateResults);
  UpdateProducts([self = Ref<IAPModule>(this)] {
    if (self) self->RequestPrices();
  });
}

void IAPModule::UpdateProducts(std::function<void()> cb) {
  const auto onList = [self = Ref<IAPModule>(this), cb](const std::vector<ZunoGamePayOrder>& orders) {
    if (self) self->SetProducts(orders);
    if (cb) cb();
  };
  const std::shared_ptr<TextAsset> offline = UResources::Load<TextAsset>("OfflineIAP");
  ZunoGamePayOrder::GetOrderList(onList, offline ? offline->text : std::string());
}

std::vector<std::shared_ptr<IAPProduct>> IAPModule::GetProductList() const {
  std::vector<std::shared_ptr<IAPProduct>> list;
  for (const auto& [id, product] : Products) list.push_back(product);
  // The map yields products by id, so equal `OrderIndex` values stay in id order.
  std::ranges::stable_sort(list, {}, &IAPProduct::OrderIndex);
  return list;
}

void IAPModule::QueryResults(GoodsCallback cb) { ZunoGamePayOrder::GetPayResult(std::move(cb)); }

int IAPModule::CountDiamonds(const JArray& goods) {
  int64_t diamonds = 0;
  for (const JToken& entry : goods) diamonds += entry.OptObject()["diamond"].OptInt();
  // Summed in 64 bits: two lots of 2,000,000,000 end as 2,147,483,647 instead of overflowing, and
  // a negative sum as 0.
  return static_cast<int>(std::clamp<int64_t>(diamonds, 0, std::numeric_limits<int>::max()));
}

void IAPModule::UpdateResults(const std::optional<JArray>& result) {
  const int diamonds = result ? CountDiamonds(*result) : 0;
  if (diamonds == 0) return;
  ClientPorts::Get().GrantDiamonds(diamonds);
  ClientPorts::Get().SaveProgress();
}

void IAPModule::SetProducts(const std::vector<ZunoGamePayOrder>& orders) {
  Products.clear();
  for (const ZunoGamePayOrder& order : orders) {
    // Of two orders with one id the first is kept. Shared ownership is what lets a product use
    // `shared_from_this`.
    const bool added = Products.emplace(order.ID, std::make_shared<IAPProduct>(order, client_.Config.TypeName)).second;
    if (!added) Log::Warning("The product list has the id {} twice", order.ID);
  }
}

void IAPModule::RequestPrices() {
  const JObject types;
  for (const auto& [id, product] : Products) types.Set(product->StoreID, static_cast<int>(product->Type));
  NativeModule::UpdatePrice(types);
}

void IAPModule::StorePrices(const std::optional<JObject>& prices) {
  if (!prices) return;
  // Merged into the stored prices, so a product missing from this answer keeps its last one.
  client_.Config.UpdateNativeConfig(JObject{{"IAPPrice", client_.Config["IAPPrice"].OptObject().Merge(*prices)}});
}

}  // namespace barricade
