#include "client/purchase/OrderReceipts.h"

#include "client/purchase/ZunoGamePayOrder.h"
#include "engine/storage/Preferences.h"

namespace barricade {

OrderReceipts::OrderReceipts() { Global<Preferences>().AfterCommit.Subscribe(this, &OrderReceipts::SendDue); }

void OrderReceipts::Acknowledge(const std::vector<std::string>& orderIds) {
  due_.insert(due_.end(), orderIds.begin(), orderIds.end());
}

void OrderReceipts::SendDue() {
  if (due_.empty()) return;
  ZunoGamePayOrder::Acknowledge(std::exchange(due_, {}));
}

}  // namespace barricade
