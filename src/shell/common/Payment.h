// Paying a price out of the wallet.
#pragma once

#include <string>

#include "model/economy/Item.h"

namespace barricade {

// A price in coins is `Item::Coins(amount)`.
bool CanAfford(const Item& price);
// False, and nothing is spent, when the player has too little.
bool Pay(const Item& price);
// The same, with a toast on refusal: the text of `refusalKey`, or else "Not enough …".
bool PayOrToast(const Item& price, std::string_view refusalKey = {});

}  // namespace barricade
