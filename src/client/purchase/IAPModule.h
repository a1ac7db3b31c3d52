// Keeps the shop's real-money products, and grants what was paid for but not yet delivered.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/host/BaseModule.h"
#include "client/purchase/IAPProduct.h"

namespace barricade {

class IAPModule : public BaseModule {
 public:
  using BaseModule::BaseModule;

  void Init(std::function<void()> cb) override;
  void Ready() override;

  // Replaces all products; a platform that cannot be reached leaves none. `cb` runs even if the module has ended.
  void UpdateProducts(std::function<void()> cb);
  // In the order of display.
  std::vector<std::shared_ptr<IAPProduct>> GetProductList() const;

  // The goods of paid orders that were not granted before, which the caller must grant.
  static void QueryResults(GoodsCallback cb);
  static int CountDiamonds(const JArray& goods);
  // Credits the diamonds among these goods and saves.
  static void UpdateResults(const std::optional<JArray>& result);

  std::map<int, std::shared_ptr<IAPProduct>> Products;

 private:
  void SetProducts(const std::vector<ZunoGamePayOrder>& orders);
  void RequestPrices();
  void StorePrices(const std::optional<JObject>& prices);
};

}  // namespace barricade
