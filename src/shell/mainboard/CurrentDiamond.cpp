/*
 * Turns a diamond amount into a reward that flies to the counter's label, or grants it directly
 * when no active counter exists.
 */
#include "shell/mainboard/CurrentDiamond.h"

#include "engine/reflect/Type.h"

namespace barricade {

void CurrentDiamond::Describe(Type<CurrentDiamond>& type) { type.Base<FlyInCounter>(); }
REGISTER_COMPONENT(CurrentDiamond);

void CurrentDiamond::AddDiamondByTween(int amount, Vec3 startPos) {
  if (amount <= 0) return;
  const Item reward(ItemType::Diamond, amount);
  const Ref<CurrentDiamond> counter = Ins();
  if (!counter || !counter->IsActiveAndEnabled()) return reward.GetThis();
  // Bursts grow with the amount between 4 and 10: 25 diamonds give 4, 70 give 7, and 100 or more
  // give 10.
  counter->FlyIn(reward, {.piece = "DiamondPrefab",
                          .start = startPos,
                          .target = counter->coinLabel,
                          .bursts = std::clamp(amount / 10, 4, 10),
                          .fewest = 2,
                          .most = 2});
}

}  // namespace barricade
