// The paid orders whose goods the game granted, so that an order the platform hands over again is not paid twice.
#pragma once

#include <deque>
#include <string>

#include "core/json/Json.h"

namespace barricade {

// Saved with the goods, so that after a kill both are there or neither. The platform stops handing an order over once
// it is acknowledged, so only the latest ones are kept.
class GrantedOrders {
 public:
  static constexpr size_t Kept = 100;

  // Throws when the saved list holds anything but order ids.
  void Read(const JToken& saved);
  JArray ToJson() const;

  bool Contains(const std::string& orderId) const;
  void Add(const std::string& orderId);

 private:
  std::deque<std::string> ids_;
};

}  // namespace barricade
