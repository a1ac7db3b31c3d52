/*
 * Holds the order ids oldest first, without duplicates when they come through Add, and turns them
 * to and from a JSON array.
 */
#include "model/economy/GrantedOrders.h"

#include <algorithm>

namespace barricade {

void GrantedOrders::Read(const JToken& saved) {
  ids_.clear();
  for (const JToken& id : saved.OptArray()) ids_.push_back(id.AsString());
}

JArray GrantedOrders::ToJson() const { return JArray::From(ids_); }

bool GrantedOrders::Contains(const std::string& orderId) const {
  return std::ranges::find(ids_, orderId) != ids_.end();
}

void GrantedOrders::Add(const std::string& orderId) {
  if (Contains(orderId)) return;
  ids_.push_back(orderId);
  // Adding a 101st id drops the oldest, at the front.
  if (ids_.size() > Kept) ids_.pop_front();
}

}  // namespace barricade
