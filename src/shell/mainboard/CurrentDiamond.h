// The main board's diamond counter, which diamonds fly to.
#pragma once

#include "core/util/Singleton.h"
#include "shell/mainboard/FlyInCounter.h"

namespace barricade {

class CurrentDiamond : public Singleton<CurrentDiamond, FlyInCounter> {
 public:
  static void Describe(Type<CurrentDiamond>& type);

  // As `CurrentCoin::AddCoinByTween`.
  static void AddDiamondByTween(int amount, Vec3 startPos = Vec3(0));
};

}  // namespace barricade
