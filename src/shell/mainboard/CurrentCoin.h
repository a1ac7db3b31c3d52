// The main board's coin counter, through which most coins reach the wallet.
#pragma once

#include "core/util/Singleton.h"
#include "shell/mainboard/FlyInCounter.h"

namespace barricade {

class CurrentCoin : public Singleton<CurrentCoin, FlyInCounter> {
 public:
  static void Describe(Type<CurrentCoin>& type);

  // Credits `amount`, if positive: when the coins land, or at once while no counter is shown. `startPos` is in the
  // world of the UI camera, whose origin is the middle of the screen.
  static void AddCoinByTween(const BigInt& amount, Vec3 startPos = Vec3(0), bool isHeavyEffect = false);
};

}  // namespace barricade
