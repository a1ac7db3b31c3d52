// How the level box and the online box pay.
#pragma once

#include "model/Types.h"

namespace barricade {

// Coins, whose `amount` is a number of kills, and diamonds fly to their counters. Stones and spar are shown in the
// reward dialog. A box of any other kind is empty.
void GrantBoxReward(ItemType type, int amount);

}  // namespace barricade
