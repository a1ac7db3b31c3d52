#include "client/purchase/OrderReceipts.h"

#include "client/Ports.h"
#include "client/purchase/ZunoGamePayOrder.h"
#include "engine/storage/Preferences.h"

namespace barricade {

OrderReceipts::OrderReceipts() { Global<Preferences>().AfterCommit.Subscribe(this, &OrderReceipts::SendDue); }

void OrderReceipts::Acknowledge(const std::vector<std::string>& orderIds) {
  due_.insert(due_.end(), orderIds.begin(), orderIds.end());
}

// A save that was asked for may wait, as a start on trial saves nothing; and progress read again from the save holds
// no order that only the progress dropped had granted, so the platform is left to hand that one over again.
void OrderReceipts::SendDue() {
  if (due_.empty() || ClientPorts::Get().IsProgressSaveDue()) return;
  std::erase_if(due_, [](const std::string& id) { return !ClientPorts::Get().WasOrderGranted(id); });
  if (!due_.empty()) ZunoGamePayOrder::Acknowledge(std::exchange(due_, {}));
}

}  // namespace barricade
