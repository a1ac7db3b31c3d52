/*
 * Turns a coin amount into a reward that flies to the counter on show. Amounts of zero or less are
 * dropped.
 */
#include "shell/mainboard/CurrentCoin.h"

#include "engine/reflect/Type.h"

namespace barricade {

void CurrentCoin::Describe(Type<CurrentCoin>& type) { type.Base<FlyInCounter>(); }
REGISTER_COMPONENT(CurrentCoin);

void CurrentCoin::AddCoinByTween(const BigInt& amount, Vec3 startPos, bool isHeavyEffect) {
  if (amount <= 0) return;
  const Item reward = Item::Coins(amount);
  const Ref<CurrentCoin> counter = Ins();
  // With no counter to fly to, the reward is granted directly. The heavy effect changes only the
  // piece and the number of bursts, not the amount.
  if (!counter || !counter->IsActiveAndEnabled()) return reward.GetThis();
  counter->FlyIn(reward, {.piece = isHeavyEffect ? "CoinPrefab" : "Hud/DroppedCoin",
                          .start = startPos,
                          .target = counter->Object(),
                          .bursts = isHeavyEffect ? 6 : 3,
                          .fewest = 2,
                          .most = 3});
}

}  // namespace barricade
