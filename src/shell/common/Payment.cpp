/*
 * Splits prices into coins, which the common service holds, and other items, which check and
 * consume themselves. PayOrToast goes through Pay, and Pay through CanAfford.
 */
#include "shell/common/Payment.h"

#include "model/economy/CommonService.h"
#include "model/services/Services.h"
#include "shell/common/CommonTip.h"

namespace barricade {

bool CanAfford(const Item& price) {
  // Coins are compared by FullAmount, the same figure that Pay takes off.
  return price.Type == ItemType::Coin ? Services::Common().CoinIsEnough(price.FullAmount()) : price.IsEnough();
}

bool Pay(const Item& price) {
  if (!CanAfford(price)) return false;
  if (price.Type == ItemType::Coin) {
    Services::Common().ChangeCoin(-price.FullAmount());
  } else {
    price.ConsumeThis();
  }
  return true;
}

bool PayOrToast(const Item& price, std::string_view refusalKey) {
  if (Pay(price)) return true;
  CommonTip::Show(refusalKey.empty() ? Item::NotEnoughTip(price.Type) : LocalizedUtil::T(refusalKey));
  return false;
}

}  // namespace barricade
