// The moments at which the battle takes no orders.
#pragma once

namespace barricade {

// True, with a toast that says why, between two levels and after a lost one.
bool BattleRefuses();

}  // namespace barricade
